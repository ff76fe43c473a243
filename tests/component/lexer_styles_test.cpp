// Lexer 90 on small snippets: one style digit per character of the first line.
#include "component_fixture.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "lexer_modules.h"

namespace component_test {
namespace {

struct StyleCase {
    const char *name;
    const char *text;
    const char *styles;
};

// 0 other, 1 comment, 2 number, 3 keyword, 4 string, 5 date, 6 operator, 7 identifier, 8 extra,
// 9 global method.
const StyleCase styleCases[] = {
    {"keyword and identifier", "Если Икс", "33330777"},
    {"keywords ignore case, Cyrillic", "ЕСЛИ еСлИ", "333303333"},
    {"keywords ignore case, Latin", "IF If iF", "33033033"},
    {"Ё folds to ё", "ЁЛКА ёлка", "777707777"},
    {"comment to the line end", "А=1; // Если", "762601111111"},
    {"number with a fraction", "12.50+3", "2222262"},
    {"string with doubled quotes", "\"а\"\"б\"", "444444"},
    {"date literal", "'01.02.2003'", "555555555555"},
    {"every operator", "%*()-+=[]:;<>,/?.", "66666666666666666"},
    {"extra word from set 1", "Справочник", "8888888888"},
    {"name after an extra word without the property", "Документ.Счет", "8888888867777"},
    {"inline condition", "?(А,1,2)", "66762626"},
    {"label", "Перейти ~Метка;", "333333307777776"},
    {"preprocessor line", "#ЗагрузитьИзФайла a.txt", "33333333333333333000000"},
    {"keyword after a dot is a member", "А.Если", "767777"},
    {"keyword after a dot and blanks is a member", "А . Возврат", "70607777777"},
    {"extra word after a dot is a member", "А.Документ", "7677777777"},
    {"a call on a member ends the member", "Документ.Если().Возврат", "88888888677776667777777"},
};

class LexerStyles : public Component {};

TEST_F(LexerStyles, StylesEachKindOfToken) {
    UseBuiltinLexer({});
    for (const StyleCase &c : styleCases) {
        SetText(c.text);
        Call(SCI_COLOURISE, 0, -1);
        EXPECT_EQ(Styles(0), c.styles) << c.name;
    }
}

TEST_F(LexerStyles, NameAfterExtraWordAndDotWithCustomWordsAsClasses) {
    UseBuiltinLexer({"CustomWordsAsClasses"});
    SetText("Документ.Счет Икс.Счет");
    Call(SCI_COLOURISE, 0, -1);
    EXPECT_EQ(Styles(0), "8888888868888077767777");
}

TEST_F(LexerStyles, GlobalMethodsFromSetFourInAnyCase) {
    UseBuiltinLexer({});
    Call(SCI_SETKEYWORDS, 4, "ОкруглитьСумму Get");
    SetText("ОКРУГЛИТЬСУММУ(get) А.ОкруглитьСумму Если");
    Call(SCI_COLOURISE, 0, -1);
    // A member of an object that happens to share the name is not the global method.
    EXPECT_EQ(Styles(0), "99999999999999699960767777777777777703333");
}

TEST_F(LexerStyles, StringGoesOnOverLinesAndEndsWhereItCloses) {
    UseBuiltinLexer({});
    SetText("А = \"Выбрать\r\n|Поле // не комментарий\r\n|\"; Б\r\nВ");
    Call(SCI_COLOURISE, 0, -1);
    EXPECT_EQ(Styles(0), "706044444444");
    EXPECT_EQ(Styles(1), std::string(23, '4'));
    EXPECT_EQ(Styles(2), "44607");
    EXPECT_EQ(Styles(3), "7");
}

TEST_F(LexerStyles, EditOfALinesFirstCharacterRestylesTheStringAndTheCodeBelow) {
    UseBuiltinLexer({"fold.conditions"});
    SetText("Т = \"ВЫБРАТЬ\r\n|Поле\r\n|ИЗ Т\";\r\nЕсли А Тогда\r\nКонецЕсли;\r\n");
    Call(SCI_COLOURISE, 0, -1);
    const std::string query[] = {Styles(0), Styles(1), Styles(2), Styles(3)};
    EXPECT_EQ(query[1], "44444");
    EXPECT_EQ(query[3], "333307033333");
    // Without its "|" the second line is code, and the third opens a string of its own
    // that the condition below does not continue.
    Call(SCI_DELETERANGE, Call(SCI_POSITIONFROMLINE, 1), 1);
    Call(SCI_COLOURISE, 0, -1);
    EXPECT_EQ(Styles(1), "7777");
    EXPECT_EQ(Styles(2), "0770744");
    EXPECT_EQ(Styles(3), query[3]);
    EXPECT_NE(Call(SCI_GETFOLDLEVEL, 3) & SC_FOLDLEVELHEADERFLAG, 0);
    Call(SCI_INSERTTEXT, Call(SCI_POSITIONFROMLINE, 1), "|");
    Call(SCI_COLOURISE, 0, -1);
    for (int line = 0; line < 4; line++)
        EXPECT_EQ(Styles(line), query[line]) << line;
    // A string left open above a comment line still goes on below it.
    Call(SCI_INSERTTEXT, Call(SCI_POSITIONFROMLINE, 1), "// \"\r\n");
    Call(SCI_COLOURISE, 0, -1);
    EXPECT_EQ(Styles(1), "1111");
    EXPECT_EQ(Styles(2), query[1]);
}

TEST_F(LexerStyles, ColourMarkersSetLineStateAndColourTheLinesBetween) {
    UseBuiltinLexer({});
    SetText("А;\r\n//color255\r\nБ;\r\nВ;\r\n//color\r\nГ;\r\n");
    Call(SCI_COLOURISE, 0, -1);
    const int states[] = {0, 0x20, 0, 0, 0x20, 0};
    for (int line = 0; line < 6; line++)
        EXPECT_EQ(Call(SCI_GETLINESTATE, line) & 0x20, states[line]) << line;
    // The lines between carry a background marker whose colour is the block's.
    const sptr_t marked = Call(SCI_MARKERGET, 2);
    ASSERT_NE(marked & 0x1FFFFE, 0);
    EXPECT_EQ(Call(SCI_MARKERGET, 3) & 0x1FFFFE, marked & 0x1FFFFE);
    for (int line : {0, 1, 4, 5})
        EXPECT_EQ(Call(SCI_MARKERGET, line) & 0x1FFFFE, 0) << line;
    // Removing the closing marker lets the block run to the end.
    Call(SCI_DELETERANGE, Call(SCI_POSITIONFROMLINE, 4), 9);
    Call(SCI_COLOURISE, 0, -1);
    EXPECT_EQ(Call(SCI_MARKERGET, 4) & 0x1FFFFE, marked & 0x1FFFFE);
}

// The procedures' lines found a message each, as the procedure list reads them: the
// nearest line from the one asked for whose state has one of the bits, then none.
TEST_F(LexerStyles, LineStateNextFindsTheLinesWithTheBits) {
    UseBuiltinLexer({});
    SetText("Процедура А()\r\nКонецПроцедуры\r\n//color1\r\nФункция Б() Экспорт\r\nКонецФункции\r\n"
            "Процедура В() Далее\r\n");
    Call(SCI_COLOURISE, 0, -1);
    const struct {
        int from;
        int bits;
        int found;
    } cases[] = {
        {0, SC_1C_LINESTATE_PROCEDURE, 0}, {1, SC_1C_LINESTATE_PROCEDURE, 3},
        {4, SC_1C_LINESTATE_PROCEDURE, -1}, {-5, SC_1C_LINESTATE_PROCEDURE, 0},
        {100, SC_1C_LINESTATE_PROCEDURE, -1}, {1, SC_1C_LINESTATE_COLOURMARKER, 2},
        {1, SC_1C_LINESTATE_PROCEDURE | SC_1C_LINESTATE_COLOURMARKER, 2}, {0, 0, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Call(SCI_LINESTATENEXT, static_cast<uptr_t>(c.from), c.bits), c.found)
            << c.from << " " << c.bits;
}

TEST_F(LexerStyles, SetLexerChoosesLexillaLexersAndNone) {
    SetText("Dim x\r\n");
    Call(SCI_SETLEXER, SCLEX_VBSCRIPT);
    Call(SCI_SETKEYWORDS, 0, "dim");
    Call(SCI_COLOURISE, 0, -1);
    EXPECT_EQ(Call(SCI_GETLEXER), SCLEX_VBSCRIPT);
    EXPECT_EQ(Call(SCI_GETSTYLEAT, 0), SCE_B_KEYWORD);
    Call(SCI_SETLEXER, SCLEX_CPP);
    EXPECT_EQ(Call(SCI_GETLEXER), SCLEX_CPP);
    Call(SCI_SETLEXER, SCLEX_1C);
    EXPECT_EQ(Call(SCI_GETLEXER), SCLEX_1C);
    Call(SCI_SETLEXER, 12345);
    EXPECT_EQ(Call(SCI_GETLEXER), 0);
}

TEST_F(LexerStyles, PropertiesAndKeywordsSetBeforeTheLexerApplyToIt) {
    // The plug-in's order: settings first, the lexer when the language is known.
    Call(SCI_SETPROPERTY, reinterpret_cast<uptr_t>("fold"), "1");
    Call(SCI_SETPROPERTY, reinterpret_cast<uptr_t>("fold.conditions"), "1");
    Call(SCI_SETKEYWORDS, 0, "если тогда конецесли");
    SetText("Если А Тогда\r\nКонецЕсли;\r\n");
    Call(SCI_SETLEXER, SCLEX_1C);
    Call(SCI_COLOURISE, 0, -1);
    EXPECT_EQ(Styles(0), "333307033333");
    EXPECT_NE(Call(SCI_GETFOLDLEVEL, 0) & SC_FOLDLEVELHEADERFLAG, 0);
    // And they stay for a lexer chosen later.
    Call(SCI_SETLEXER, SCLEX_VBSCRIPT);
    Call(SCI_SETLEXER, SCLEX_1C);
    Call(SCI_COLOURISE, 0, -1);
    EXPECT_EQ(Styles(0), "333307033333");
}

TEST_F(LexerStyles, WindowMessagesReachTheAdditionsToo) {
    SetText("Если А Тогда\r\nКонецЕсли;\r\n");
    SendMessageA(editor, SCI_SETLEXER, SCLEX_1C, 0);
    EXPECT_EQ(SendMessageA(editor, SCI_GETLEXER, 0, 0), SCLEX_1C);
    EXPECT_EQ(SendMessageA(editor, SCI_NEXTMODLINE, 0, 0), 1);
    EXPECT_EQ(Call(SCI_GETCODEPAGE), 0);
    EXPECT_EQ(Call(SCI_STYLEGETCHARACTERSET, 3), SC_CHARSET_CYRILLIC);
}

TEST_F(LexerStyles, LexerNamesItsPropertiesAndStyles) {
    Call(SCI_SETLEXER, SCLEX_1C);
    auto text = [this](unsigned int msg, uptr_t w) {
        std::string out(static_cast<size_t>(Call(msg, w, static_cast<sptr_t>(0))), '\0');
        Call(msg, w, &out[0]);
        return out;
    };
    // The names the plug-in sends. (Their descriptions come from the lexer object, below:
    // the component's own messages 4015 to 4017 take the numbers Scintilla would use.)
    EXPECT_EQ(text(SCI_PROPERTYNAMES, 0), "fold\nfold.comments\nfold.loops\nfold.conditions\n"
                                         "fold.methods\nfold.customblocks\nfold.subconditions\n"
                                         "fold.skip.inproc\nCustomWordsAsClasses\ncheck.blocks");
    Call(SCI_SETPROPERTY, reinterpret_cast<uptr_t>("fold.loops"), "1");
    EXPECT_EQ(text(SCI_GETPROPERTY, reinterpret_cast<uptr_t>("fold.loops")), "1");
    EXPECT_EQ(Call(SCI_GETNAMEDSTYLES), 10);
    EXPECT_EQ(text(SCI_NAMEOFSTYLE, SCE_1C_STRING), "SCE_1C_STRING");
    EXPECT_EQ(text(SCI_TAGSOFSTYLE, SCE_1C_COMMENT), "comment");
}

// Each property a switch that says what it does, each word list described: read from
// the lexer object, as a host of the lexer module would.
TEST(LexerDeclarations, EveryPropertyAndWordListIsDescribed) {
    Scintilla::ILexer5 *lexer = component::CreateLexer(SCLEX_1C);
    ASSERT_NE(lexer, nullptr);
    std::istringstream names(lexer->PropertyNames());
    for (std::string name; std::getline(names, name);) {
        EXPECT_EQ(lexer->PropertyType(name.c_str()), SC_TYPE_BOOLEAN) << name;
        EXPECT_GT(std::strlen(lexer->DescribeProperty(name.c_str())), 10u) << name;
    }
    const std::string lists = lexer->DescribeWordListSets();
    EXPECT_EQ(std::count(lists.begin(), lists.end(), '\n') + 1, 5) << lists;
    EXPECT_EQ(lists.find("\n\n"), std::string::npos) << lists;
    lexer->Release();
}

}  // namespace
}  // namespace component_test
