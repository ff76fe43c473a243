// The configuration: module IDs, kinds, paths and full names, and what saving
// writes to disk.
#include "host_fixture.h"

#include <config_cont.h>
#include <metadata.h>
#include <workbook.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace {

// The folder has a fixed name and is reused, with its files, if an earlier run left it. That is
// why each test passes a name of its own. The result ends in a backslash, so file names can be
// appended directly.
std::string TempFolder(const char* pszName) {
    char szTemp[MAX_PATH];
    ::GetTempPathA(sizeof(szTemp), szTemp);
    std::string folder = std::string(szTemp) + pszName + "\\";
    ::CreateDirectoryA(folder.c_str(), NULL);
    return folder;
}

// Binary mode keeps CR and LF as they are on disk. A missing file gives "", the same as an empty
// one, so comparing with "" also serves to check that nothing was written.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces the old contents. The temporary stream closes at the end of the statement, so the file
// is complete on return. Its folder must exist already, as a failed open goes unnoticed.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A configuration of four modules: an object module, a description, a help text and
// a workbook with its module.
struct Configuration {
    // The configuration holds pointers to the documents below, so a Configuration must stay where
    // it was built and not be copied. Being declared first, config is destroyed after them.
    CConfigCont config;
    CBodyTextDoc module;
    CMDDescriptionDoc description;
    CBodyTextDoc help;
    CWorkBookDoc workbook;
    CWBModuleDoc workbookModule;
    // Left out of the configuration on purpose: it stands for a document the configuration does
    // not know.
    CBodyTextDoc external;
    std::string folder;

    explicit Configuration(const char* pszFolder) : folder(TempFolder(pszFolder)) {
        ::CreateDirectoryA((folder + "Documents").c_str(), NULL);
        config.SetFolder(folder.c_str());
        module.SetText("Процедура А()\r\nКонецПроцедуры");
        description.SetText("Счет покупателю");
        help.SetText("Справка\r\n");
        workbookModule.SetText("Перем Форма;");
        // Through this link the module takes its ID, kind and path from the workbook, though it is
        // not added itself.
        workbook.SetTextDocument(&workbookModule);
        // This path has a forward slash, and the tests expect it back as "Documents\\Invoice.txt".
        config.AddDocument(&module, 5, "Module", "Документ.Счет.Модуль", "Documents/Invoice.txt");
        // ID -1 is also the answer for an unknown document, so a description is told apart by its
        // kind and path.
        config.AddDocument(&description, -1, "Description", "", "Documents\\Invoice.desc.txt");
        config.AddDocument(&help, 7, "UserHelp", "Документ.Счет.Справка", "Documents\\Invoice.help.txt");
        config.AddDocument(&workbook, 9, "Workbook", "Документ.Счет.Форма", "Documents\\InvoiceForm.txt");
    }
};

}  // namespace

TEST(HostConfiguration, IDsKindsPathsAndFullNames) {
    Configuration c("host_config_ids");
    struct Case {
        CDocument* pDoc;
        long nID;
        const char* pszKind;
        const char* pszPath;
    } cases[] = {
        {&c.module, 5, "Module", "Documents\\Invoice.txt"},
        {&c.description, -1, "Description", "Documents\\Invoice.desc.txt"},
        {&c.help, 7, "UserHelp", "Documents\\Invoice.help.txt"},
        {&c.workbook, 9, "Workbook", "Documents\\InvoiceForm.txt"},
        {&c.workbookModule, 9, "Workbook", "Documents\\InvoiceForm.txt"},   // answers for its workbook
        {&c.external, -1, "", ""},
        {nullptr, -1, "", ""},
    };
    // The strings start as "stale" to show that an unknown or null document clears them and does
    // not leave the caller's old text. DocumentToPath must return FALSE exactly where the path is
    // empty.
    for (const Case& k : cases) {
        CString strKind = "stale", strPath = "stale";
        EXPECT_EQ(k.nID, CConfigCont::DocumentToID(k.pDoc, strKind)) << k.pszPath;
        EXPECT_EQ(k.pszKind, std::string((LPCSTR)strKind)) << k.pszPath;
        EXPECT_EQ(k.pszPath[0] != '\0', CConfigCont::DocumentToPath(k.pDoc, strPath) != FALSE);
        EXPECT_EQ(k.pszPath, std::string((LPCSTR)strPath));
    }
    // For a listed ID the metadata name wins and the path passed in is ignored, as 9 with "x"
    // shows. An unlisted ID such as 77 gets the passed path back.
    EXPECT_EQ("Документ.Счет.Модуль",
              std::string((LPCSTR)GetModuleFullName(5, "Documents\\Invoice.txt", 0, GetMetaData())));
    EXPECT_EQ("Документ.Счет.Форма", std::string((LPCSTR)GetModuleFullName(9, "x", 0, GetMetaData())));
    EXPECT_EQ("Documents\\Other.txt", std::string((LPCSTR)GetModuleFullName(77, "Documents\\Other.txt", 0, GetMetaData())));
    EXPECT_EQ(&c.module, c.config.FindDocument(5));
    EXPECT_EQ(&c.config, CConfigCont::GetConfigCont());
}

// The global module the configuration holds, and module windows opened through the
// routine the application names.
TEST(HostConfiguration, GlobalModuleAndOpeningModuleWindows) {
    Configuration c("host_config_global");
    EXPECT_EQ(nullptr, c.config.GetGlobalModule());
    CBodyTextDoc global;
    c.config.AddDocument(&global, 1, "Global", "ГлобальныйМодуль", "Global.txt");
    EXPECT_EQ(&global, c.config.GetGlobalModule());

    EXPECT_FALSE(CConfigCont::OpenModule(&global)) << "no application to open windows";
    // Static, so that the lambda can reach it without a capture.
    static CDocument* s_pOpened = nullptr;
    CConfigCont::SetModuleOpener([](CDocument* pDoc) -> BOOL {
        s_pOpened = pDoc;
        return TRUE;
    });
    EXPECT_TRUE(CConfigCont::OpenModule(&global));
    EXPECT_EQ(&global, s_pOpened);
    // The opener returns TRUE for whatever it gets, so this FALSE comes from OpenModule itself.
    EXPECT_FALSE(CConfigCont::OpenModule(nullptr));
    // The opener is static state of the class, so it is taken out again for the tests that follow.
    CConfigCont::SetModuleOpener(nullptr);
    // global is destroyed before c, so it is removed here and the configuration is not left
    // pointing to a dead document.
    c.config.RemoveDocument(&global);
}

TEST(HostConfiguration, SavingWritesEveryModuleAsItsBytes) {
    MessageBoxCapture boxes;
    Configuration c("host_config_save");
    // One document is marked modified, yet the files of all four are checked: DoFileSave writes
    // the whole configuration. The workbook's file holds the text of its module.
    c.module.SetModifiedFlag(TRUE);
    EXPECT_EQ(1, c.config.DoFileSave());
    EXPECT_EQ("Процедура А()\r\nКонецПроцедуры", FileBytes(c.folder + "Documents\\Invoice.txt"));
    EXPECT_EQ("Справка\r\n", FileBytes(c.folder + "Documents\\Invoice.help.txt"));
    EXPECT_EQ("Перем Форма;", FileBytes(c.folder + "Documents\\InvoiceForm.txt"));
    EXPECT_EQ("Счет покупателю", FileBytes(c.folder + "Documents\\Invoice.desc.txt"));
    EXPECT_FALSE(c.module.IsModified());
    EXPECT_TRUE(boxes.Texts().empty());

    // Into another folder, made on the way; only what is modified with flag 1.
    std::string other = TempFolder("host_config_copy") + "nested\\";
    // The save above cleared the flag of c.module, so help is the one modified document when flag
    // 1 filters. Invoice.txt must therefore be missing from the copy, which FileBytes reports as
    // "".
    c.help.SetModifiedFlag(TRUE);
    EXPECT_EQ(1, c.config.DoFileSaveToPath(other.c_str(), 1));
    EXPECT_EQ("Справка\r\n", FileBytes(other + "Documents\\Invoice.help.txt"));
    EXPECT_EQ("", FileBytes(other + "Documents\\Invoice.txt"));
    EXPECT_TRUE(c.help.IsModified());   // still unsaved in its own folder
}

// The new text goes to a ".saving~" file first. With a directory in its place the save fails
// before the target is touched, so "old text" survives, and one message names the file.
TEST(HostConfiguration, AFailedSaveSaysWhyAndKeepsTheOldFile) {
    MessageBoxCapture boxes;
    Configuration c("host_config_fail");
    const std::string path = c.folder + "Documents\\Invoice.txt";
    WriteFile(path, "old text");
    // A directory where the new text would be written first: the save cannot happen.
    ::CreateDirectoryA((path + ".saving~").c_str(), NULL);
    EXPECT_EQ(0, c.config.DoFileSave());
    ::RemoveDirectoryA((path + ".saving~").c_str());
    EXPECT_EQ("old text", FileBytes(path));
    ASSERT_EQ(1u, boxes.Texts().size());
    EXPECT_NE(std::string::npos, boxes.Texts()[0].find("Invoice.txt")) << boxes.Texts()[0];

    boxes.Clear();
    // Without SetFolder there is nowhere to write: the save returns 0 and gives one message.
    CConfigCont noFolder;
    EXPECT_EQ(0, noFolder.DoFileSave());
    EXPECT_EQ(1u, boxes.Texts().size());
}

TEST(HostConfiguration, DocumentsAndWorkbooksOutsideSaveThemselves) {
    MessageBoxCapture boxes;
    const std::string folder = TempFolder("host_config_external");
    CBodyTextDoc doc;
    doc.SetText("MsgBox 1\r\n");
    EXPECT_EQ(0, doc.DoFileSave());   // no file yet
    EXPECT_EQ(1u, boxes.Texts().size());
    // FALSE keeps the path out of the recent file list.
    doc.SetPathName((folder + "Backup.vbs").c_str(), FALSE);
    doc.SetModifiedFlag(TRUE);
    EXPECT_EQ(1, doc.DoFileSave());
    EXPECT_EQ("MsgBox 1\r\n", FileBytes(folder + "Backup.vbs"));
    EXPECT_FALSE(doc.IsModified());

    CWorkBookDoc workbook;
    CWBModuleDoc module;
    module.SetText("Процедура Сформировать()\r\nКонецПроцедуры\r\n");
    // The workbook is saved under its own path, and the file then holds exactly the module's text.
    workbook.SetTextDocument(&module);
    workbook.SetPathName((folder + "Report.ert").c_str(), FALSE);
    EXPECT_EQ(1, workbook.DoFileSave());
    EXPECT_EQ("Процедура Сформировать()\r\nКонецПроцедуры\r\n", FileBytes(folder + "Report.ert"));
    // The module page is active from the start. With it switched off, the workbook itself is the
    // active document.
    EXPECT_EQ(&module, workbook.GetActiveDocument());
    workbook.SetModulePageActive(FALSE);
    EXPECT_EQ(&workbook, workbook.GetActiveDocument());
}

TEST(HostConfiguration, SaveInAModuleWindowSavesItsOwner) {
    Configuration c("host_config_command");
    // The null text leaves the document as Configuration filled it, and the window does not delete
    // a document it was given.
    ModuleWindow window(nullptr, RUNTIME_CLASS(CBodyTextView), &c.module);
    window.Select(0, 1, 0, 1);
    window.Chars("//");
    window.Command(ID_FILE_SAVE);
    EXPECT_EQ("Процедура А()\r\n//КонецПроцедуры", FileBytes(c.folder + "Documents\\Invoice.txt"));
    EXPECT_EQ("Справка\r\n", FileBytes(c.folder + "Documents\\Invoice.help.txt"));   // the whole configuration

    ModuleWindow book(nullptr, RUNTIME_CLASS(CBodyTextView), &c.workbookModule);
    // Once out of the configuration, the workbook has a file of its own. The same command in its
    // module's window must now write Form.ert, so the owner is looked up at the time of saving.
    c.config.RemoveDocument(&c.workbook);
    c.workbook.SetPathName((c.folder + "Form.ert").c_str(), FALSE);
    book.Command(ID_FILE_SAVE);
    EXPECT_EQ("Перем Форма;", FileBytes(c.folder + "Form.ert"));
}

// A file is written back with the line end it was read with, so that an edited line is
// the only difference in a repository; the text in memory is CR LF lines either way.
TEST(HostConfiguration, SavingKeepsEachFilesLineEnds) {
    MessageBoxCapture boxes;
    const std::string folder = TempFolder("host_config_line_ends");
    struct Case {
        const char* pszName;
        const char* pszFile;
        const char* pszSaved;   // after the second line became "Б2"
    } cases[] = {
        {"LF", "А\nБ\nВ\n", "А\nБ2\nВ\n"},
        {"CR LF", "А\r\nБ\r\nВ\r\n", "А\r\nБ2\r\nВ\r\n"},
        {"LF, no final line end", "А\nБ\nВ", "А\nБ2\nВ"},
        {"CR LF, no final line end", "А\r\nБ\r\nВ", "А\r\nБ2\r\nВ"},
        {"lone CR", "А\rБ\rВ\r", "А\rБ2\rВ\r"},
        // Mixed: every line takes the file's first line end.
        {"mixed, LF first", "А\nБ\r\nВ\r\n", "А\nБ2\nВ\n"},
        {"mixed, CR LF first", "А\r\nБ\nВ\n", "А\r\nБ2\r\nВ\r\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.pszName);
        // All cases share one file; WriteFile empties it first, so nothing carries over.
        const std::string path = folder + "Module.1s";
        WriteFile(path, k.pszFile);
        CBodyTextDoc doc;
        ASSERT_TRUE(doc.LoadFile(path.c_str()));
        // Whatever the file had, the loaded text starts with CR LF lines. The check looks at the
        // start alone, because some cases end in one more line end.
        EXPECT_EQ(0u, std::string((LPCSTR)doc.GetText()).find("А\r\nБ\r\nВ"));
        doc.SetSel(CPoint(1, 1), CPoint(1, 1));
        doc.Replace("2");
        ASSERT_TRUE(doc.SaveFile(path.c_str()));
        EXPECT_EQ(k.pszSaved, FileBytes(path));
    }
    // A file of one line has no line end to follow: lines added to it end as the host's do.
    CBodyTextDoc single;
    // In Windows-1251 "А" is one byte, hence the length 1.
    single.SetFileText("А", 1);
    EXPECT_EQ("\r\n", std::string((LPCSTR)single.GetFileLineEnd()));
    // A tab is not a line end, so the call changes nothing and CR LF stays.
    single.SetFileLineEnd("\t");
    EXPECT_EQ("\r\n", std::string((LPCSTR)single.GetFileLineEnd()));
    EXPECT_TRUE(boxes.Texts().empty());
}

// Every module of the configuration is listed before it is opened; its text is its
// document's while it is open, unsaved changes included, and its file's before.
TEST(HostConfiguration, ModuleListAndTextsByID) {
    Configuration c("host_config_list");
    WriteFile(c.folder + "Documents\\Closed.1s", "Процедура Б()\nКонецПроцедуры");
    c.config.AddModule(11, "Module", "Документ.Закрытый.МодульПроведения", "Documents/Closed.1s");
    // This file is not written: the module is listed all the same, but its text cannot be had.
    c.config.AddModule(12, "Workbook", "Документ.Пропавший.МодульФормы", "Documents/Absent.1s");
    c.config.AddModule(5, "Module", "повтор", "x.1s");   // an ID listed already keeps its record

    std::vector<long> ids;
    for (int i = 0; i < c.config.GetModuleCount(); i++) {
        CString strKind;
        ids.push_back(c.config.GetModuleID(i, strKind));
    }
    // The order is that of registration, documents first. The second record for ID 5 is dropped,
    // so there are six entries, not seven.
    EXPECT_EQ((std::vector<long>{5, -1, 7, 9, 11, 12}), ids);
    CString strKind = "stale";
    // Index 6 is one past the end. The description at index 1 also has ID -1, so a loop must stop
    // by GetModuleCount and not at the first -1.
    EXPECT_EQ(-1, c.config.GetModuleID(6, strKind));
    EXPECT_TRUE(strKind.IsEmpty());

    CString strText;
    // An insertion at the very start, left unsaved: the text read for ID 5 must include it.
    c.module.SetSel(CPoint(0, 0), CPoint(0, 0));
    c.module.Replace("// правка\r\n");
    ASSERT_TRUE(c.config.GetModuleText(5, strText));
    EXPECT_EQ("// правка\r\nПроцедура А()\r\nКонецПроцедуры", std::string((LPCSTR)strText));
    // Module 11 has no document yet, so its text is read from disk, and its LF comes back as CR
    // LF.
    ASSERT_TRUE(c.config.GetModuleText(11, strText));
    EXPECT_EQ("Процедура Б()\r\nКонецПроцедуры", std::string((LPCSTR)strText));
    ASSERT_TRUE(c.config.GetModuleText(9, strText));
    EXPECT_EQ("Перем Форма;", std::string((LPCSTR)strText));
    // ID 12 has no file and ID 40 is not listed. Both fail, and strText is left empty, not with
    // the text of module 9.
    EXPECT_FALSE(c.config.GetModuleText(12, strText));
    EXPECT_FALSE(c.config.GetModuleText(40, strText));
    EXPECT_TRUE(strText.IsEmpty());
    EXPECT_EQ("Документ.Закрытый.МодульПроведения", std::string((LPCSTR)GetModuleFullName(11, "", 0, GetMetaData())));

    // Opening a listed module: the application makes its document, which then answers.
    EXPECT_EQ(&c.module, c.config.GetModuleDocument(5));
    EXPECT_EQ(nullptr, c.config.GetModuleDocument(11)) << "no application to load it";
    static CBodyTextDoc* s_pLoaded = nullptr;
    CBodyTextDoc loaded;
    s_pLoaded = &loaded;
    // The loader has to register the document under the requested ID as well as return it.
    CConfigCont::SetModuleLoader([](long nID) -> CDocument* {
        CConfigCont::GetConfigCont()->AddDocument(s_pLoaded, nID, "Module", "Документ.Закрытый.МодульПроведения",
                                                  "Documents/Closed.1s");
        return s_pLoaded;
    });
    EXPECT_EQ(&loaded, c.config.GetModuleDocument(11));
    CConfigCont::SetModuleLoader(nullptr);
    // With the loader gone, the answer comes from the document registered by the first call.
    EXPECT_EQ(&loaded, c.config.GetModuleDocument(11));
    EXPECT_EQ(11, CConfigCont::DocumentToID(&loaded, strKind));
    // Still six: the loaded document joined the record already listed for ID 11 and did not add
    // another.
    EXPECT_EQ(6, c.config.GetModuleCount());
    // The description is listed under -1, but that is no ID to open a document by.
    EXPECT_EQ(nullptr, c.config.GetModuleDocument(-1));
}
