// State files as nobody should leave them: random bytes, a sound file cut short or with
// a byte changed, other encodings, foreign text, numbers past every limit, lists out of
// order, duplicate modules, a record for this very text with lines and columns that do
// not exist, a file past the size bound. With each, the module opens with its text
// unchanged, without overrunning a buffer, and its closing writes the file whole again.
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "../view/kept_state_fixture.h"
#include "heap_check.h"

namespace {

const char szKey[] = "ГлобальныйМодуль";

std::string ModuleText() {
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "Процедура П" + std::to_string(i) + "()\r\n\tА = " + std::to_string(i) + ";\r\nКонецПроцедуры\r\n";
    return text;
}

// Writes hostile state files, each from the same seed the same.
class HostileStateFile {
public:
    HostileStateFile(std::uint32_t seed, const std::string &text) : random(seed), m_text(text) {}

    std::string File() {
        switch (Pick(12)) {
        case 0:
            return Bytes(static_cast<size_t>(Pick(3000)));
        case 1: {
            const std::string sound = Sound();
            return sound.substr(0, static_cast<size_t>(Pick(static_cast<int>(sound.size()))));
        }
        case 2: {
            std::string sound = Sound();
            sound[static_cast<size_t>(Pick(static_cast<int>(sound.size())))] = static_cast<char>(Pick(256));
            return sound;
        }
        case 3:
            return (Pick(2) ? "\xEF\xBB\xBF" : "\xFF\xFE") + Sound();  // other encodings' marks
        case 4: {
            // The same file as UTF-16.
            std::string wide;
            for (const char c : Sound())
                wide += std::string(1, c) + '\0';
            return wide;
        }
        case 5:
            return "[Settings]\r\nFoldLoops=1\r\n";
        case 6:
            // Past the bound, once a run: it is large.
            if (!m_bHugeDone) {
                m_bHugeDone = true;
                return std::string(nStateFileMaxSize + 1, 'M');
            }
            return Sound(true);
        default:
            return Sound(true);
        }
    }

private:
    int Pick(int n) { return n <= 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(n)); }
    std::string Bytes(size_t count) {
        std::string bytes(count, ' ');
        for (char &b : bytes)
            b = static_cast<char>(Pick(256));
        return bytes;
    }
    std::string Number() {
        const char *numbers[] = {"0", "1", "35", "36", "99999999", "100000001", "4294967296", "-1", "", "1x",
                                 "007", "2147483647"};
        return numbers[Pick(12)];
    }
    std::string List() {
        std::string list;
        const int count = Pick(4) ? Pick(6) : 2000;
        for (int i = 0; i < count; ++i)
            list += (i ? "," : "") + (Pick(3) ? std::to_string(Pick(40)) : Number());
        return list;
    }
    std::string Hash() {
        if (Pick(2) == 0) {
            char hash[17];
            std::snprintf(hash, sizeof hash, "%016llx",
                          static_cast<unsigned long long>(HashText(m_text.data(), m_text.size())));
            return hash;
        }
        return Pick(2) ? "0123456789abcdef" : "XYZ";
    }
    std::string Record() {
        const std::string key = Pick(3) ? szKey : (Pick(2) ? "" : Bytes(static_cast<size_t>(Pick(30))));
        const std::string lines = Pick(3) ? "36" : Number();
        return "M\t" + key + "\t" + Hash() + "\t" + lines + "\t" + Number() + "," + Number() + "\t" +
               Number() + "," + Number() + "\t" + Number() + "\t" + List() + "\t" + List() +
               (Pick(8) ? "" : "\t") + "\r\n";
    }
    // A file of the format, its records hostile when bHostile.
    std::string Sound(bool bHostile = false) {
        std::string file = "VexiloState 1\r\n";
        const int count = bHostile ? Pick(6) : 3;
        for (int i = 0; i < count; ++i)
            file += bHostile ? Record() : "M\tМодуль" + std::to_string(i) + "\t0000000000000001\t10\t1,2\t3,4\t5\t1,3\t2\r\n";
        const int declared = bHostile && Pick(4) == 0 ? Pick(10) : count;
        return file + "end " + std::to_string(declared) + "\r\n";
    }

    std::mt19937 random;
    std::string m_text;
    bool m_bHugeDone = false;
};

class HostileStates : public KeptStateFixture {
protected:
    void SetUp() override {
        KeptStateFixture::SetUp();
        seed = reliability::SeedFromEnvironment();
        std::printf("hostile state files: seed %u (VEXILO_SEED repeats it)\n", static_cast<unsigned>(seed));
    }

    std::uint32_t seed = 0;
};

TEST_F(HostileStates, ModuleOpensUnchangedAndItsClosingWritesASoundFile) {
    const std::string text = ModuleText();
    HostileStateFile generator(seed, text);
    const int files = reliability::CountFromEnvironment("VEXILO_HOSTILE_STATES", 80);
    for (int n = 0; n < files; ++n) {
        const std::string what = "file " + std::to_string(n) + ", seed " + std::to_string(seed);
        const std::string bytes = generator.File();
        WriteStateFile(bytes);
        g_keptStates.Reset();

        CBodyTextDoc *pDoc = NewDoc<CBodyTextDoc>(text.c_str());
        AddToConfig(pDoc, 1, "Global", szKey, "Global.txt");
        CVexiloView *pView = OpenView(pDoc);
        ASSERT_NE(pView, nullptr) << what;
        ASSERT_TRUE(reliability::HeapsIntact()) << what;
        EXPECT_EQ(HostText(pDoc), text) << what;
        EXPECT_EQ(EditorText(pView), text) << what;
        EXPECT_LE(pView->m_ptSelEnd.y, pDoc->GetLineCount() - 1) << what;
        EXPECT_LE(pView->m_ptSelEnd.x, pDoc->GetLineLength(pView->m_ptSelEnd.y)) << what;
        CloseViews();

        std::vector<KeptState> states;
        ASSERT_TRUE(ParseStateFile(StateFile(), states)) << what;
        ASSERT_FALSE(states.empty()) << what;
        EXPECT_EQ(states.front().strKey, szKey) << what;
        ASSERT_TRUE(reliability::HeapsIntact()) << what;
        if (HasFailure()) {
            const std::string kept = m_strFolder + "..\\vexilo_failing_state.dat";
            std::ofstream(kept, std::ios::binary) << bytes;
            std::printf("first failing file kept as %s\n", kept.c_str());
            break;
        }
    }
}

}  // namespace
