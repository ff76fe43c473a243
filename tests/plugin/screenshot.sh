#!/usr/bin/env bash
# Shows the plug-in's menu and toolbar in the stand-in main frame under Xvfb and saves
# a screenshot: screenshot.sh [OUT.png] (default: $VEXILO_BUILD/plugin_menu.png).
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${VEXILO_BUILD:-$here/build}
out=${1:-$build/plugin_menu.png}
export VEXILO_BUILD=$build
xvfb-run -a -s "-screen 0 1024x700x24" bash -c "
    cd '$build/bin'
    '$here/scripts/wine-run' plugin_host.exe --menu --exit-after 6000 &
    sleep 4
    import -window root -crop 940x660+0+0 '$out'
    wait
"
echo "$out"
