// An end-to-end run as named steps, each the user's input and what the user sees
// afterwards; the first step that fails names itself and leaves a picture of the screen
// in the build folder. Header only, like ui_reach.h.
#pragma once

#include "ui_reach.h"
#include "window_capture.h"
#include "workbench_process.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

struct Step {
    const char *name;
    std::function<void()> action;   // the user's input (fatal failures stop the run)
    std::function<void()> check;    // what the user sees afterwards
};

// The screen, into the build folder (the tests run in its bin folder).
inline void PictureOfTheScreen(const std::string &file) {
    workbench::WaitUntilPainted(300, 3000);
    workbench::Image image;
    std::string error;
    if (!workbench::CaptureWindow(GetDesktopWindow(), image) ||
        !workbench::WriteImageFile("..\\" + file, image, error))
        ADD_FAILURE() << "no picture " << file << ": " << error;
}

// Runs the steps in order until one fails; that one is named and pictured as
// RUN-failed-step-N.png.
inline void RunSteps(const std::string &run, const std::vector<Step> &steps) {
    for (size_t i = 0; i < steps.size(); i++) {
        SCOPED_TRACE(std::string("step ") + std::to_string(i + 1) + ": " + steps[i].name);
        steps[i].action();
        if (!::testing::Test::HasFailure())
            steps[i].check();
        if (::testing::Test::HasFailure()) {
            PictureOfTheScreen(run + "-failed-step-" + std::to_string(i + 1) + ".png");
            return;
        }
    }
}

// The component's text against the lines it should show; on a difference, the first
// line that differs.
inline void ExpectShownLines(HWND component, const std::vector<std::string> &lines) {
    const std::vector<std::string> shown = SplitLines(WindowTextOf(component));
    size_t line = 0;
    while (line < shown.size() && line < lines.size() && shown[line] == lines[line])
        line++;
    if (line < shown.size() || line < lines.size())
        ADD_FAILURE() << "the text differs at line " << line + 1 << ": \""
                      << (line < shown.size() ? shown[line] : "(none)") << "\" instead of \""
                      << (line < lines.size() ? lines[line] : "(none)") << "\"";
}

// The workbench closed (no message box on the way) and `again` started on the same
// samples with the module in the editor: what was saved is what comes back.
inline void StartAgain(WorkbenchProcess &workbench, WorkbenchProcess &again, const SampleCopy &samples,
                       const std::string &module, HWND &reopened) {
    std::string box;
    ASSERT_EQ(workbench.Close(box), 0) << box;
    reopened = reach::OpenInEditor(again, samples, module);
    ASSERT_NE(reopened, nullptr);
}
