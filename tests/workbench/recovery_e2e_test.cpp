// Recovery copies in the real workbench, through the system's keyboard and mouse: what
// the user typed into two modules and did not save is back after the process was
// killed, when the user takes the copies ("Да") and saves; given up ("Нет"), the files
// stay as they were and the copies go. A clean exit leaves no copy behind.
#include "e2e_steps.h"
#include "ui_reach.h"
#include "workbench_process.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace reach;

namespace {

// Paths relative to the sample folder. The same strings open the modules on the command line and
// read the files back from the disk.
const char globalFile[] = "Global.txt";
const char formFile[] = "Documents/InvoiceForm.txt";
// The names by which the recovery offers mention the two modules, in the order the offers are
// expected: the global module first, then the form.
const char globalName[] = "ГлобальныйМодуль";
const char formName[] = "Документ.РасходнаяНакладная.Форма";
// The interval of the default settings, and what the test allows on top of it.
const DWORD intervalMs = 5000;
// Added to the interval when waiting for copies to appear (5000 + 10000 = 15 s), and used alone
// when waiting for them to go after a save.
const DWORD slackMs = 10000;

// Returns the whole contents of each recovery file, not its name, so callers can look for the
// typed text inside.
std::vector<std::string> Copies(const SampleCopy &samples) {
    std::vector<std::string> found;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((samples.Folder() + "Config\\VexiloRecovery\\*.rcv").c_str(), &data);
    // A missing folder and a folder without a match both end here, so either counts as "no
    // copies".
    if (find == INVALID_HANDLE_VALUE)
        return found;
    // FindFirstFileA has already filled data with the first match, so the body must run once
    // before FindNextFileA moves on.
    do
        found.push_back(samples.Read(std::string("Config/VexiloRecovery/") + data.cFileName));
    while (FindNextFileA(find, &data));
    FindClose(find);
    return found;
}

// Until there are `count` copies, each holding one of the texts; false on the time-out.
bool WaitForCopies(const SampleCopy &samples, const std::vector<std::string> &texts, DWORD milliseconds) {
    // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFF00 to
    // 0x00000100 it gives 512 ms. The folder is looked at once straight away, then about every 200
    // ms.
    for (DWORD start = GetTickCount(); GetTickCount() - start < milliseconds; Sleep(200)) {
        const std::vector<std::string> copies = Copies(samples);
        size_t matched = 0;
        for (const std::string &text : texts) {
            for (const std::string &copy : copies) {
                // The text must be the tail of the copy; whatever stands before it is ignored. For
                // a copy of 120 bytes and a text of 100 the comparison starts at byte 20. The size
                // test must come first, since a shorter copy would make the subtraction wrap and
                // compare() throw.
                if (copy.size() >= text.size() && copy.compare(copy.size() - text.size(), text.size(), text) == 0) {
                    matched++;
                    // A text counts once, however many copies end with it.
                    break;
                }
            }
        }
        // Both conditions matter: the sizes rule out an extra copy, the matches a copy with stale
        // text. With an empty list this becomes a wait until no copy is left.
        if (copies.size() == texts.size() && matched == texts.size())
            return true;
    }
    return false;
}

// The first line of a module's text with the user's words at its end.
std::string WithFirstLineEnding(const std::string &text, const std::string &typed) {
    // Gives what the keys in TypeAtFirstLineEnd should produce: "A\r\nB" with " x" becomes "A
    // x\r\nB". The text needs at least one line break, as substr() throws on npos.
    const size_t end = text.find("\r\n");
    return text.substr(0, end) + typed + text.substr(end);
}

class RecoveryE2E : public ::testing::Test {
protected:
    // Both modules are opened in a fixed order, the one in which ExpectAskedAbout expects the
    // offers.
    void Start(WorkbenchProcess &process) {
        ASSERT_TRUE(process.Start({samples.Folder(), "--open", globalFile, "--open", formFile}));
    }

    // The component with the focus once it shows the module (Ctrl+F6 walks the windows).
    HWND FocusModule(const std::string &text) {
        // A window is recognised by its entire text, so the caller must pass exactly what the
        // module shows at that moment, unsaved words included. Success therefore also proves the
        // content, and the tests use it as a check.
        for (int attempt = 0; attempt < 4; attempt++) {
            HWND focus = workbench->WaitForFocus("Scintilla", false, 5000);
            if (focus && WindowTextOf(focus) == text)
                return focus;
            // Reached both when another module has the focus and when no component has it; either
            // way the next window gets its turn.
            if (!workbench->PressChord({VK_CONTROL, VK_F6}) || !workbench->WaitForInputIdle())
                return nullptr;
        }
        return nullptr;
    }

    // Ctrl+Home, End and the words typed: the first line of the module gets them.
    void TypeAtFirstLineEnd(const std::string &shown, const std::string &typed) {
        // The text passed here is the one before typing; once the keys are in, the module is found
        // only by its new text.
        HWND editor = FocusModule(shown);
        ASSERT_NE(editor, nullptr) << "no editor shows the module";
        ASSERT_TRUE(workbench->PressChord({VK_CONTROL, VK_HOME}));
        ASSERT_TRUE(workbench->PressKey(VK_END));
        ASSERT_TRUE(workbench->TypeText(typed));
        ASSERT_TRUE(workbench->WaitForInputIdle());
    }

    // The expected texts are built from the files on the disk, so both editors must show their
    // saved text when this is called. Each call overwrites globalTyped and formTyped.
    void TypeIntoBoth(const std::string &typed) {
        const std::string global = samples.Read(globalFile), form = samples.Read(formFile);
        globalTyped = WithFirstLineEnding(global, typed);
        formTyped = WithFirstLineEnding(form, typed);
        ASSERT_NO_FATAL_FAILURE(TypeAtFirstLineEnd(form, typed));
        ASSERT_NO_FATAL_FAILURE(TypeAtFirstLineEnd(global, typed));
        // The global module was typed into last; finding its full new text shows that the keys
        // have arrived before the caller starts waiting for copies.
        ASSERT_NE(FocusModule(globalTyped), nullptr);
    }

    // No chance to clean up: what is on the disk is all there is.
    void Kill() {
        // TerminateProcess needs the first right, the wait below needs SYNCHRONIZE.
        HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, workbench->Id());
        ASSERT_NE(process, nullptr);
        ASSERT_TRUE(TerminateProcess(process, 9));
        // TerminateProcess only starts the termination. The wait lets the old process go before
        // the next one is started on the same sample folder.
        WaitForSingleObject(process, 10000);
        CloseHandle(process);
    }

    // The offer of each module in turn, answered with the button; the texts asked about.
    void AnswerOffers(int button, std::vector<std::string> &asked) {
        // The boxes come one after the other. Each must be closed before the next round, or the
        // wait could find the box that was just answered.
        for (int i = 0; i < 2; i++) {
            std::string text;
            HWND box = workbench->WaitForMessageBox(text);
            ASSERT_NE(box, nullptr) << "offer " << i + 1 << " did not come";
            asked.push_back(text);
            if (i == 0)
                SaveScreenshot(button == IDYES ? "recovery-offer.png" : "recovery-offer-no.png");
            ASSERT_TRUE(ClickItem(*workbench, box, button));
            ASSERT_TRUE(WaitUntilClosed(box));
        }
    }

    void ExpectAskedAbout(const std::vector<std::string> &asked) {
        // Fatal, because the lines below index both entries.
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_NE(asked[0].find(globalName), std::string::npos) << asked[0];
        EXPECT_NE(asked[1].find(formName), std::string::npos) << asked[1];
        for (const std::string &text : asked)
            EXPECT_NE(text.find("Восстановить"), std::string::npos) << text;
    }

    // Declared before the workbench, so it is destroyed after it.
    SampleCopy samples;
    // Held by pointer so that a step can put a new process object in place after a kill or an
    // exit.
    std::unique_ptr<WorkbenchProcess> workbench{new WorkbenchProcess};
    std::string globalTyped, formTyped;
};

}  // namespace

TEST_F(RecoveryE2E, TextTypedIntoTwoModulesSurvivesAKill) {
    const std::string globalSaved = samples.Read(globalFile), formSaved = samples.Read(formFile);
    // Kept outside the steps because the second TypeIntoBoth overwrites the fixture's texts, while
    // later steps still compare with the first round.
    std::string globalRound1, formRound1;
    std::vector<std::string> asked;
    RunSteps("recovery", {
        {"type at the end of the first line of the global module and of the invoice's form",
         [&] {
             Start(*workbench);
             TypeIntoBoth(" // правка до сбоя");
             globalRound1 = globalTyped;
             formRound1 = formTyped;
         },
         [&] {}},

        {"wait past the interval: each module has its copy, the files are as they were",
         [&] {},
         [&] {
             EXPECT_TRUE(WaitForCopies(samples, {globalTyped, formTyped}, intervalMs + slackMs));
             EXPECT_EQ(samples.Read(globalFile), globalSaved);
             EXPECT_EQ(samples.Read(formFile), formSaved);
         }},

        {"kill the workbench and start it again: both modules are offered, \"Да\" takes each copy",
         [&] {
             ASSERT_NO_FATAL_FAILURE(Kill());
             workbench.reset(new WorkbenchProcess);
             Start(*workbench);
             AnswerOffers(IDYES, asked);
         },
         [&] {
             ExpectAskedAbout(asked);
             EXPECT_NE(FocusModule(formRound1), nullptr) << "the form's text is not back";
             EXPECT_NE(FocusModule(globalRound1), nullptr) << "the global module's text is not back";
         }},

        {"Ctrl+S: the files hold the text typed before the kill, and no copy is left",
         [&] { ASSERT_TRUE(workbench->PressChord({VK_CONTROL, 'S'})); },
         [&] {
             // One Ctrl+S is expected to write both modules, whichever has the focus.
             EXPECT_EQ(WaitForChange(samples.Path(globalFile), globalSaved), globalRound1);
             EXPECT_EQ(WaitForChange(samples.Path(formFile), formSaved), formRound1);
             EXPECT_TRUE(WaitForCopies(samples, {}, slackMs));
         }},

        {"type again, wait for the copies, kill and start again: \"Нет\" to each offer",
         [&] {
             // The files now hold the first round, so these words follow the earlier ones on the
             // same line.
             TypeIntoBoth(" // правка, от которой отказались");
             // Fatal, since a kill before the copies exist would leave nothing to offer at the
             // next start.
             ASSERT_TRUE(WaitForCopies(samples, {globalTyped, formTyped}, intervalMs + slackMs));
             ASSERT_NO_FATAL_FAILURE(Kill());
             workbench.reset(new WorkbenchProcess);
             Start(*workbench);
             // Without this the list would hold four texts, and ExpectAskedAbout wants two.
             asked.clear();
             AnswerOffers(IDNO, asked);
         },
         [&] {
             ExpectAskedAbout(asked);
             // Refusing the copies leads back to the last save, which is the first round and not
             // the original sample.
             EXPECT_NE(FocusModule(formRound1), nullptr) << "the form does not show its saved text";
             EXPECT_NE(FocusModule(globalRound1), nullptr) << "the global module does not show its saved text";
             EXPECT_EQ(samples.Read(globalFile), globalRound1);
             EXPECT_EQ(samples.Read(formFile), formRound1);
             EXPECT_TRUE(Copies(samples).empty());
         }},

        {"close the workbench: nothing was changed, so nothing is asked",
         [&] {
             std::string box;
             EXPECT_EQ(workbench->Close(box), 0) << box;
         },
         [&] { EXPECT_TRUE(Copies(samples).empty()); }},
    });
}

TEST_F(RecoveryE2E, CleanExitWithoutSavingLeavesNoCopy) {
    const std::string globalSaved = samples.Read(globalFile), formSaved = samples.Read(formFile);
    RunSteps("recovery-exit", {
        {"type into both modules and wait for their copies",
         [&] {
             Start(*workbench);
             TypeIntoBoth(" // правка без сохранения");
         },
         [&] { EXPECT_TRUE(WaitForCopies(samples, {globalTyped, formTyped}, intervalMs + slackMs)); }},

        {"close the workbench and give the changes up (\"Нет\" to saving the configuration)",
         [&] {
             // Posted, not sent: SendMessage would not return until the window had handled the
             // message, and the question has to be answered from here.
             PostMessageA(workbench->MainWindow(), WM_CLOSE, 0, 0);
             std::string text;
             HWND box = workbench->WaitForMessageBox(text);
             ASSERT_NE(box, nullptr);
             ASSERT_NE(text.find("Сохранить"), std::string::npos) << text;
             // The workbench ends on the click, often before the input's marker comes back,
             // so the click's own answer says nothing: the exit does.
             HWND no = GetDlgItem(box, IDNO);
             workbench->ClickAt(no, Centre(no));
             EXPECT_EQ(workbench->WaitForExit(20000), 0);
         },
         [&] {
             EXPECT_TRUE(Copies(samples).empty());
             EXPECT_EQ(samples.Read(globalFile), globalSaved);
             EXPECT_EQ(samples.Read(formFile), formSaved);
         }},

        {"start again: nothing is offered",
         [&] {
             workbench.reset(new WorkbenchProcess);
             Start(*workbench);
             // Wait for a module to be on show first, so that the silence checked next is that of
             // a workbench already up.
             ASSERT_NE(FocusModule(formSaved), nullptr);
         },
         [&] {
             std::string text;
             EXPECT_EQ(workbench->WaitForMessageBox(text, 3000), nullptr) << text;
         }},
    });
}

TEST_F(RecoveryE2E, IntervalOfNoneInTheSettingsDialogWritesNoCopy) {
    const int menuPlugin = 3, settingsFromEnd = 1, idInterval = 1056;
    RunSteps("recovery-off", {
        {"set the copies' interval to 0 in the settings dialog",
         [&] {
             Start(*workbench);
             ASSERT_NE(workbench->WaitForFocus("Scintilla"), nullptr);
             HWND dialog = OpenMenuDialog(*workbench, menuPlugin, settingsFromEnd, "Настройки");
             ASSERT_NE(dialog, nullptr);
             // The field shows 5 where intervalMs is 5000: the dialog counts in seconds.
             EXPECT_EQ(WindowTextOf(GetDlgItem(dialog, idInterval)), "5") << "the default";
             ASSERT_TRUE(ReplaceFieldText(*workbench, dialog, idInterval, "0"));
             ASSERT_TRUE(ClickToClose(*workbench, dialog, IDOK, workbench->MainWindow()));
         },
         [&] {
             // The setting must be in the file while the workbench still runs, because a later
             // step kills it and expects the value to hold.
             EXPECT_NE(samples.Read("Config/Vexilo.ini").find("RecoveryInterval=0\r\n"), std::string::npos);
         }},

        {"type into both modules and wait past the default interval: no copy",
         [&] { TypeIntoBoth(" // правка без копии"); },
         [&] {
             // An absence cannot be polled for, so this sleeps the full 8 s, 3 s beyond the
             // default interval.
             Sleep(intervalMs + 3000);
             EXPECT_TRUE(Copies(samples).empty());
         }},

        {"kill and start again: the setting holds, nothing is offered and nothing copied",
         [&] {
             ASSERT_NO_FATAL_FAILURE(Kill());
             workbench.reset(new WorkbenchProcess);
             Start(*workbench);
             // The earlier words died with the process, so typing starts from the saved files
             // again; finding the modules by that text also shows that nothing was restored.
             TypeIntoBoth(" // и снова без копии");
         },
         [&] {
             std::string text;
             // One wait serves both checks: no offer comes during these 8 s, and they are long
             // enough for a copy at the default interval to have appeared.
             EXPECT_EQ(workbench->WaitForMessageBox(text, intervalMs + 3000), nullptr) << text;
             EXPECT_TRUE(Copies(samples).empty());
         }},
    });
}
