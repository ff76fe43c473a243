// workbench.exe [CONFIG_FOLDER] [--open MODULE]... [--screenshot FILE] [--no-plugins]
#pragma once

#include <string>
#include <vector>

namespace workbench {

struct CommandLine {
    std::string configFolder;          // empty: start without a configuration
    std::vector<std::string> open;     // full names, manifest files or paths of external files
    std::string screenshot;            // empty: run normally
    bool noPlugins = false;
};

// Arguments without the program name, in the ANSI code page. On a fault returns
// false with the reason in `error`.
bool ParseCommandLine(const std::vector<std::string> &args, CommandLine &line, std::string &error);

// This process's arguments (without the program name) in the ANSI code page.
std::vector<std::string> ProcessArguments();

extern const char *const usageText;

}
