/*
 * Gathers the process's arguments as ANSI strings and sorts them into options and one
 * configuration folder, stopping at the first fault with a message for the user.
 */
#include "command_line.h"

#include <windows.h>
#include <shellapi.h>

namespace workbench {

const char *const usageText =
    "workbench.exe [ПАПКА_КОНФИГУРАЦИИ] [--open МОДУЛЬ]... [--screenshot ФАЙЛ] [--no-plugins]";

bool ParseCommandLine(const std::vector<std::string> &args, CommandLine &line, std::string &error) {
    line = CommandLine();
    for (size_t i = 0; i < args.size(); i++) {
        const std::string &arg = args[i];
        const bool needsValue = arg == "--open" || arg == "--screenshot";
        // Checked before either option reads its value, so the ++i below stays within the list.
        if (needsValue && i + 1 >= args.size()) {
            error = "После " + arg + " нужно значение";
            return false;
        }
        if (arg == "--open") {
            line.open.push_back(args[++i]);
        } else if (arg == "--screenshot") {
            line.screenshot = args[++i];
        } else if (arg == "--no-plugins") {
            // Only a double dash marks an option; an argument such as "-x" goes on to be taken as
            // the folder.
            line.noPlugins = true;
        } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
            error = "Неизвестный параметр " + arg;
            return false;
        } else if (line.configFolder.empty()) {
            line.configFolder = arg;
        } else {
            error = "Папка конфигурации указана дважды: " + arg;
            return false;
        }
    }
    return true;
}

std::vector<std::string> ProcessArguments() {
    std::vector<std::string> result;
    int count = 0;
    LPWSTR *argv = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!argv)
        return result;
    for (int i = 1; i < count; i++) {
        // The size includes the closing zero: "abc" gives 4, and the string gets 3 characters. An
        // empty argument gives 1 and is still added, as an empty string.
        const int size = WideCharToMultiByte(CP_ACP, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(size > 0 ? size - 1 : 0, '\0');
        if (size > 1)
            WideCharToMultiByte(CP_ACP, 0, argv[i], -1, &arg[0], size, nullptr, nullptr);
        result.push_back(arg);
    }
    // The argument array is one block owned by the caller, freed only after the last conversion.
    LocalFree(argv);
    return result;
}

}
