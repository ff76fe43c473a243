// A configuration read from the folder tree a repository keeps it in.
#include "config_tree.h"

#include <windows.h>

#include <gtest/gtest.h>

using namespace workbench;

namespace {

// The folder above src, where the modules lie, so reading it also covers finding the tree one
// level down.
const std::string fixture = std::string(TEST_DATA_DIR) + "\\config_tree\\stock";

// Puts a slash after each caption, the last one too: Документы and АвансовыйОтчет give
// "Документы/АвансовыйОтчет/", and an entry at the top gives an empty string.
std::string Place(const ManifestEntry &entry) {
    std::string place;
    for (const std::string &caption : entry.place)
        place += caption + "/";
    return place;
}

}

TEST(ConfigTree, ListsModulesByKindAndObjectWithTheConfiguratorsNames) {
    Manifest manifest;
    std::string error;
    // The tree sits one folder down; the folder given is the one opened.
    ASSERT_TRUE(ReadConfigFolder(fixture, manifest, error)) << error;
    EXPECT_TRUE(manifest.tree);
    // The folder is the inner one and ends in a backslash, which the check of each entry's path
    // below relies on; the title still comes from the folder that was opened.
    EXPECT_EQ(manifest.folder, NormaliseFolder(fixture) + "src\\");
    EXPECT_EQ(manifest.title, "stock");

    struct Expected {
        const char *name;
        ModuleKind kind;
        const char *file;
        const char *place;
    };
    // The order is part of the expectation, as entries are compared by index. The kind folder's
    // plural becomes a singular in the name but stays in the file and the place. The folder
    // ФормаСписка.fls loses its ending in the name and the place, while the file keeps it.
    const Expected expected[] = {
        {"ГлобальныйМодуль", ModuleKind::Global, "ГлобальныйМодуль.1s", ""},
        {"Описание", ModuleKind::Description, "Описание.txt", ""},
        {"Справочник.Контрагенты.МодульФормы", ModuleKind::Workbook, "Справочники\\Контрагенты\\МодульФормы.1s",
         "Справочники/Контрагенты/"},
        {"Справочник.Контрагенты.ФормаСписка.МодульФормы", ModuleKind::Workbook,
         "Справочники\\Контрагенты\\ФормаСписка.fls\\МодульФормы.1s", "Справочники/Контрагенты/ФормаСписка/"},
        {"Документ.АвансовыйОтчет.МодульПроведения", ModuleKind::Module,
         "Документы\\АвансовыйОтчет\\МодульПроведения.1s", "Документы/АвансовыйОтчет/"},
        {"Документ.АвансовыйОтчет.МодульФормы", ModuleKind::Workbook, "Документы\\АвансовыйОтчет\\МодульФормы.1s",
         "Документы/АвансовыйОтчет/"},
        {"Документ.АвансовыйОтчет.Описание", ModuleKind::Description, "Документы\\АвансовыйОтчет\\Описание.txt",
         "Документы/АвансовыйОтчет/"},
        {"Документ.ПриходнаяНакладная.МодульПроведения", ModuleKind::Module,
         "Документы\\ПриходнаяНакладная\\МодульПроведения.1s", "Документы/ПриходнаяНакладная/"},
        {"Документ.ПриходнаяНакладная.МодульФормы", ModuleKind::Workbook,
         "Документы\\ПриходнаяНакладная\\МодульФормы.1s", "Документы/ПриходнаяНакладная/"},
        {"Отчет.ОстаткиТоваров.МодульФормы", ModuleKind::Workbook, "Отчеты\\ОстаткиТоваров\\МодульФормы.1s",
         "Отчеты/ОстаткиТоваров/"},
        {"ПараметрыБухгалтерии.Операция.ФормаОперации.МодульФормы", ModuleKind::Workbook,
         "ПараметрыБухгалтерии\\Операция\\ФормаОперации\\МодульФормы.1s",
         "ПараметрыБухгалтерии/Операция/ФормаОперации/"},
    };
    // Stops the test on a different count, so that the loop cannot index past the end of the
    // expected table.
    ASSERT_EQ(manifest.entries.size(), sizeof expected / sizeof expected[0]);
    // The number of the last module seen. ГлобальныйМодуль gets 1, the description after it has -1
    // and leaves this alone, and the form module of Контрагенты gets 2.
    long lastId = 0;
    for (size_t i = 0; i < manifest.entries.size(); i++) {
        const ManifestEntry &entry = manifest.entries[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(entry.name, expected[i].name);
        EXPECT_EQ(entry.kind, expected[i].kind);
        EXPECT_EQ(entry.file, expected[i].file);
        EXPECT_EQ(entry.path, manifest.folder + expected[i].file);
        EXPECT_EQ(Place(entry), expected[i].place);
        // Modules are numbered in order; descriptions are no objects of their own.
        if (entry.kind == ModuleKind::Description) {
            EXPECT_EQ(entry.id, -1);
        } else {
            EXPECT_EQ(entry.id, lastId + 1);
            lastId = entry.id;
        }
    }
    // A module can be found by its dotted name and also by its file, here written with forward
    // slashes although the entry stores backslashes.
    ASSERT_NE(manifest.Find("Документ.АвансовыйОтчет.МодульФормы"), nullptr);
    EXPECT_NE(manifest.Find("Документы/АвансовыйОтчет/МодульФормы.1s"), nullptr);
}

TEST(ConfigTree, AManifestWinsAndAFolderWithNeitherSaysSo) {
    Manifest manifest;
    std::string error;
    ASSERT_TRUE(ReadConfigFolder(SAMPLES_DIR, manifest, error)) << error;
    // The samples folder is read through its manifest, so the flag for a folder tree must be off.
    EXPECT_FALSE(manifest.tree);

    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // The process number keeps test processes that run at the same time from sharing the folder.
    // GetTempPathA returns a path that ends in a backslash, so none is added.
    const std::string empty = std::string(temp) + "wb_no_config_" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(empty.c_str(), nullptr);
    EXPECT_FALSE(ReadConfigFolder(empty, manifest, error));
    // The message has to name the file that was looked for, so that the user learns what the
    // folder lacks.
    EXPECT_NE(error.find("manifest.txt"), std::string::npos) << error;
    RemoveDirectoryA(empty.c_str());
}

TEST(ConfigTree, KindFoldersNameTheirObjects) {
    // Beyond the plain plurals: in ЖурналыДокументов only the first word changes, документы shows
    // that case does not matter and that the result has its capital, and НовыйВид shows that an
    // unknown kind comes back unchanged.
    const std::pair<const char *, const char *> cases[] = {
        {"Документы", "Документ"}, {"Справочники", "Справочник"}, {"ЖурналыДокументов", "ЖурналДокументов"},
        {"Обработки", "Обработка"}, {"документы", "Документ"}, {"НовыйВид", "НовыйВид"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ObjectKindName(c.first), c.second) << c.first;
}
