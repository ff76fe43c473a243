#!/usr/bin/env bash
# Draws the benchmark's chart from its data file: cost against module size on log scales,
# ours against the references, one panel per case that was measured at several sizes.
#   chart.sh DATA.tsv CHART.png
set -euo pipefail
data=$1
chart=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One file per case and variant: lines, min, median, max.
awk -F'\t' -v dir="$work" '{
    file = dir "/" $1 "." $2 ".dat"; gsub(/[^A-Za-z0-9.\/_-]/, "_", file)
    print $3, $4, $5, $6 > file
    if (!(($1, $2) in seen)) { seen[$1, $2] = 1; print $1 "\t" $2 "\t" file >> (dir "/index") }
    n[$1]++
} END { for (g in n) print g "\t" n[g] >> (dir "/groups") }' "$data"

panel() {  # group, title, y label
    local group=$1 title=$2 ylabel=$3 plots=""
    while IFS=$'\t' read -r g variant file; do
        [ "$g" = "$group" ] || continue
        [ "$(wc -l <"$file")" -gt 1 ] || continue
        plots+="${plots:+, }'$file' using 1:3:2:4 with yerrorlines title '${variant//\'/}'"
    done <"$work/index"
    [ -n "$plots" ] || return 0
    cat <<GP
set title "$title"
set ylabel "$ylabel"
plot $plots
GP
}

{
    cat <<GP
set terminal pngcairo size 1600,1600 font "Liberation Sans,10"
set output "$chart"
set multiplot layout 3,2 title "Vexilo against plain Scintilla: median of the runs, bars from the fastest to the slowest"
set logscale xy
set xrange [500:400000]
set xlabel "module lines"
set grid
set key top left
GP
    panel open "Opening a module of the built-in language" "ms"
    panel open.vbs "Opening a VBScript file" "ms"
    panel open.global "Opening a module with 1,500 methods in the global module" "ms"
    panel typing "One key typed" "ms a key"
    panel lexer "Lexer throughput (higher is faster)" "MB/s"
    echo "unset multiplot"
} >"$work/chart.gp"
gnuplot "$work/chart.gp"
