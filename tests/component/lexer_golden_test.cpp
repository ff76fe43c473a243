// Lexer 90 on a whole module, checked against golden files as Lexilla checks its lexers:
// <name>.styled is the text with {style} where the style changes, <name>.folded every line
// with its fold level, header mark and block kind. With VEXILO_UPDATE_GOLDEN=1 set the
// test writes the files it expected instead (review the difference before committing).
#include "component_fixture.h"

#include <cstdio>
#include <cstdlib>

namespace component_test {
namespace {

std::string ReadFile(const std::string &path) {
    std::string text;
    if (FILE *file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
            text.append(buffer, got);
        std::fclose(file);
    }
    return text;
}

void WriteFile(const std::string &path, const std::string &text) {
    if (FILE *file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
}

const char *KindName(int bit) {
    switch (bit) {
    case SC_FOLDKIND_CUSTOM: return "custom";
    case SC_FOLDKIND_COMMENTS: return "comments";
    case SC_FOLDKIND_PROCEDURES: return "procedure";
    case SC_FOLDKIND_CONDITIONS: return "condition";
    case SC_FOLDKIND_LOOPS: return "loop";
    case SC_FOLDKIND_BRANCHES: return "branch";
    }
    return "";
}

class LexerGolden : public Component {
protected:
    std::string StyledText(const std::string &text) {
        std::string out;
        int last = -1;
        for (size_t pos = 0; pos < text.size(); pos++) {
            const int style = static_cast<int>(Call(SCI_GETSTYLEAT, pos));
            if (style != last)
                out += "{" + std::to_string(style) + "}";
            last = style;
            out.push_back(text[pos]);
        }
        return ToUtf8(out);
    }
    // The kind of each header, found by collapsing one kind at a time.
    std::vector<int> Kinds(int lines) {
        std::vector<int> kinds(lines, 0);
        for (int bit = 1; bit <= 32; bit <<= 1) {
            Call(SCI_EXPANDALL);
            Call(SCI_FOLDKINDS, bit, 0);
            for (sptr_t line = Call(SCI_CONTRACTEDFOLDNEXT, 0); line >= 0; line = Call(SCI_CONTRACTEDFOLDNEXT, line + 1))
                kinds[line] |= bit;
        }
        Call(SCI_EXPANDALL);
        return kinds;
    }
    std::string FoldedText(const std::string &text) {
        const int lines = static_cast<int>(Call(SCI_GETLINECOUNT));
        const std::vector<int> kinds = Kinds(lines);
        std::string out;
        size_t start = 0;
        for (int line = 0; line < lines; line++) {
            const size_t end = std::min(text.find('\n', start), text.size());
            const sptr_t level = Call(SCI_GETFOLDLEVEL, line);
            char prefix[64];
            std::snprintf(prefix, sizeof(prefix), "%2d %c %-9s | ",
                          static_cast<int>((level & SC_FOLDLEVELNUMBERMASK) - SC_FOLDLEVELBASE),
                          (level & SC_FOLDLEVELHEADERFLAG) ? '+' : ' ', KindName(kinds[line]));
            std::string lineText = text.substr(start, end - start);
            if (!lineText.empty() && lineText.back() == '\r')
                lineText.pop_back();
            out += prefix + ToUtf8(lineText) + "\n";
            start = end + 1;
        }
        return out;
    }
};

TEST_F(LexerGolden, ModuleMatchesItsGoldenFiles) {
    const std::string base = std::string(COMPONENT_GOLDEN_DIR) + "/module.1s";
    const std::string source = ReadFile(base);
    ASSERT_FALSE(source.empty()) << base;
    const std::string text = ToCp1251(source);
    UseBuiltinLexer({"fold.comments", "fold.loops", "fold.conditions", "fold.methods",
                     "fold.customblocks", "fold.subconditions", "CustomWordsAsClasses"});
    Call(SCI_SETKEYWORDS, 0, "перем var экспорт export функция function конецфункции endfunction "
                             "процедура procedure конецпроцедуры endprocedure далее forward если if "
                             "тогда then иначеесли elsif иначе else конецесли endif пока while для for "
                             "по to цикл do конеццикла enddo попытка try исключение except "
                             "конецпопытки endtry возврат return перейти goto сообщить message "
                             "текущаядата curdate");
    SetText(text);
    Call(SCI_COLOURISE, 0, -1);
    const std::string styled = StyledText(text);
    const std::string folded = FoldedText(text);
    const char *update = std::getenv("VEXILO_UPDATE_GOLDEN");
    if (update && *update == '1') {
        WriteFile(base + ".styled", styled);
        WriteFile(base + ".folded", folded);
        GTEST_SKIP() << "golden files written";
    }
    EXPECT_EQ(styled, ReadFile(base + ".styled"));
    EXPECT_EQ(folded, ReadFile(base + ".folded"));
}

}  // namespace
}  // namespace component_test
