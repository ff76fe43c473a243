// A call that fails inside the component's additions says so in the component's status, as
// Scintilla's own calls do, whichever way the call came.
#include "component_fixture.h"

#include <string>
#include <vector>

namespace component_test {
namespace {

// Holds every free piece of the address space of `piece` bytes or more, so that no block
// that large can be had until it is let go.
class AddressSpaceHeld {
public:
    explicit AddressSpaceHeld(SIZE_T piece) {
        regions.reserve(8192);
        while (regions.size() < regions.capacity()) {
            void *region = VirtualAlloc(nullptr, piece, MEM_RESERVE, PAGE_NOACCESS);
            if (!region)
                break;
            regions.push_back(region);
        }
    }
    ~AddressSpaceHeld() {
        for (void *region : regions)
            VirtualFree(region, 0, MEM_RELEASE);
    }
    AddressSpaceHeld(const AddressSpaceHeld &) = delete;
    AddressSpaceHeld &operator=(const AddressSpaceHeld &) = delete;

private:
    std::vector<void *> regions;
};

class Status : public Component {
protected:
    enum class Way { directFunction, window, directStatusFunction };

    // SCI_SETKEYWORDS sent the given way; `reported`: what the status function says.
    sptr_t SetKeywords(Way way, const std::string &words, int &reported) {
        const sptr_t text = reinterpret_cast<sptr_t>(words.c_str());
        switch (way) {
        case Way::directFunction:
            return Call(SCI_SETKEYWORDS, 1, text);
        case Way::window:
            return SendMessageA(editor, SCI_SETKEYWORDS, 1, text);
        case Way::directStatusFunction:
            break;
        }
        using StatusFunction = sptr_t (*)(sptr_t, unsigned int, uptr_t, sptr_t, int *);
        auto statusFunction = reinterpret_cast<StatusFunction>(Call(SCI_GETDIRECTSTATUSFUNCTION));
        return statusFunction(ptr, SCI_SETKEYWORDS, 1, text, &reported);
    }
};

TEST_F(Status, MemoryRunningOutInAnAdditionSetsBadAlloc) {
    // The component keeps the keyword lists of its lexers: a copy of this one cannot be had.
    const std::string words(16 * 1024 * 1024, 'a');
    for (const Way way : {Way::directFunction, Way::window, Way::directStatusFunction}) {
        Call(SCI_SETSTATUS, SC_STATUS_OK);
        int reported = -1;
        sptr_t answer = -1;
        {
            const AddressSpaceHeld held(1024 * 1024);
            answer = SetKeywords(way, words, reported);
        }
        const int wayNumber = static_cast<int>(way);
        EXPECT_EQ(answer, 0) << wayNumber;
        EXPECT_EQ(Call(SCI_GETSTATUS), SC_STATUS_BADALLOC) << wayNumber;
        if (way == Way::directStatusFunction) {
            EXPECT_EQ(reported, SC_STATUS_BADALLOC);
        }
    }
    // With memory to be had again, the same call goes through.
    Call(SCI_SETSTATUS, SC_STATUS_OK);
    int reported = -1;
    EXPECT_EQ(SetKeywords(Way::directStatusFunction, words, reported), 0);
    EXPECT_EQ(reported, SC_STATUS_OK);
}

}  // namespace
}  // namespace component_test
