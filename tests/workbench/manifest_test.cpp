/*
 * Checks how manifest text becomes a title, a folder and a list of entries, and how a bad manifest
 * is refused. The sample folder goes through LoadManifest, while text written in the tests goes
 * straight to ParseManifest, so grammar and messages need no file on disk. Both return a bool and
 * fill the manifest and the error passed in; lookups then go through Find, which gives null when
 * nothing matches.
 */
#include "manifest.h"

#include <gtest/gtest.h>

using namespace workbench;

TEST(Manifest, SampleConfigurationLoads) {
    Manifest manifest;
    std::string error;
    ASSERT_TRUE(LoadManifest(SAMPLES_DIR, manifest, error)) << error;
    EXPECT_FALSE(manifest.title.empty());
    ASSERT_NE(manifest.Find("ГлобальныйМодуль"), nullptr);
    EXPECT_EQ(manifest.Find("ГлобальныйМодуль")->kind, ModuleKind::Global);
    const ManifestEntry *vbs = manifest.Find("External/Backup.vbs");
    ASSERT_NE(vbs, nullptr);
    // An entry without a number has the ID -1, since 0 is refused as an ID.
    EXPECT_EQ(vbs->id, -1);
    EXPECT_EQ(vbs->path, manifest.folder + "External\\Backup.vbs");
    // Every kind the README promises is in the sample.
    for (ModuleKind kind : {ModuleKind::Global, ModuleKind::Module, ModuleKind::Workbook,
                            ModuleKind::Description, ModuleKind::UserHelp, ModuleKind::External}) {
        bool found = false;
        for (const ManifestEntry &entry : manifest.entries)
            found = found || entry.kind == kind;
        EXPECT_TRUE(found) << KindName(kind);
    }
}

TEST(Manifest, FieldsAndLookup) {
    Manifest manifest;
    std::string error;
    // The text mixes CRLF with LF, and tabs with runs of spaces, to show that either separates.
    // The full name is the rest of its line, spaces included; the entry without one is named by
    // its path.
    const std::string text =
        "# comment\r\n"
        "title Тест  \r\n"
        "\r\n"
        "7\tModule  Docs/A.txt   Документ.А.Модуль Документа\n"
        "-  Workbook C:\\Reports\\B.ert\n";
    ASSERT_TRUE(ParseManifest(text, "D:/Base", manifest, error)) << error;
    // The folder gets backslashes and one at its end, so a relative path is simply appended:
    // Docs/A.txt becomes D:\Base\Docs\A.txt. A path with a drive stays as written.
    EXPECT_EQ(manifest.folder, "D:\\Base\\");
    EXPECT_EQ(manifest.title, "Тест");
    ASSERT_EQ(manifest.entries.size(), 2u);
    EXPECT_EQ(manifest.entries[0].id, 7);
    EXPECT_EQ(manifest.entries[0].name, "Документ.А.Модуль Документа");
    EXPECT_EQ(manifest.entries[0].path, "D:\\Base\\Docs\\A.txt");
    EXPECT_EQ(manifest.entries[1].path, "C:\\Reports\\B.ert");
    EXPECT_EQ(manifest.entries[1].name, "C:\\Reports\\B.ert");
    // Find also takes a file's path with the other slash, and returns the entry inside the vector
    // itself. The start of a full name is no match.
    EXPECT_EQ(manifest.Find("Docs\\A.txt"), &manifest.entries[0]);
    EXPECT_EQ(manifest.Find("Документ.А"), nullptr);
}

TEST(Manifest, FaultsNameTheLine) {
    struct Case {
        const char *text;
        const char *expected;
    };
    // Lines count from 1, and a duplicate is reported at its second occurrence. Only a part of the
    // message is compared, so its other wording may change.
    const Case cases[] = {
        {"0 Module a.txt A", "строка 1: ID"},
        {"x Module a.txt A", "строка 1: ID"},
        {"1 Modul a.txt A", "неизвестный вид модуля \"Modul\""},
        {"1 Module", "не указан файл"},
        {"1 Module a.txt", "не указано полное имя"},
        {"- Global g.txt", "должен быть ID"},
        {"3 Description d.txt D", "не бывает ID"},
        {"1 Module a.txt A\n1 Module b.txt B", "строка 2: ID 1 уже занят"},
        {"1 Module a.txt A\n2 Module b.txt A", "строка 2: модуль \"A\" уже есть"},
    };
    for (const Case &c : cases) {
        Manifest manifest;
        std::string error;
        EXPECT_FALSE(ParseManifest(c.text, "D:\\", manifest, error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(Manifest, MissingFileIsReported) {
    Manifest manifest;
    std::string error;
    EXPECT_FALSE(LoadManifest("Z:\\no\\such\\folder", manifest, error));
    EXPECT_NE(error.find("manifest.txt"), std::string::npos) << error;
}
