// Stands between a component window and its real direct function: every message
// is recorded with the texts it carries and then passed on to the component.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Scintilla.h"

struct SciCall {
    unsigned int nMsg;
    uptr_t wParam;
    sptr_t lParam;
    std::string strW;  // wParam as text, for the messages that pass one there
    std::string strL;  // lParam as text, likewise
};

class MessageRecorder {
public:
    // Puts the recorder into the given pair of direct members, keeping the real ones.
    void Attach(SciFnDirect &fn, void *&ptr) {
        m_fnReal = fn;
        m_ptrReal = ptr;
        fn = &MessageRecorder::Direct;
        ptr = this;
    }

    // The component still gets the message, but the caller sees this answer.
    void Answer(unsigned int nMsg, sptr_t result) { m_answers[nMsg] = result; }
    void Clear() { calls.clear(); }

    std::vector<unsigned int> Messages() const {
        std::vector<unsigned int> result;
        for (const SciCall &call : calls)
            result.push_back(call.nMsg);
        return result;
    }
    std::vector<SciCall> Calls(unsigned int nMsg) const {
        std::vector<SciCall> result;
        for (const SciCall &call : calls)
            if (call.nMsg == nMsg)
                result.push_back(call);
        return result;
    }
    // Index of the first call of nMsg with wParam w at or after nFrom, or -1.
    int IndexOf(unsigned int nMsg, uptr_t w, size_t nFrom = 0) const {
        for (size_t i = nFrom; i < calls.size(); ++i)
            if (calls[i].nMsg == nMsg && calls[i].wParam == w)
                return static_cast<int>(i);
        return -1;
    }

    std::vector<SciCall> calls;

private:
    static bool TextInW(unsigned int nMsg) { return nMsg == SCI_SETPROPERTY; }
    static bool TextInL(unsigned int nMsg) {
        switch (nMsg) {
        case SCI_SETPROPERTY:
        case SCI_STYLESETFONT:
        case SCI_SETKEYWORDS:
        case SCI_SETTEXT:
        case SCI_TEXTWIDTH:
        case SCI_REPLACESEL:
        case SCI_REPLACETARGET:
        case SCI_CALLTIPSHOW:
            return true;
        default:
            return false;
        }
    }

    static sptr_t Direct(sptr_t ptr, unsigned int nMsg, uptr_t wParam, sptr_t lParam) {
        MessageRecorder *self = reinterpret_cast<MessageRecorder *>(ptr);
        SciCall call{nMsg, wParam, lParam, std::string(), std::string()};
        if (TextInW(nMsg) && wParam)
            call.strW = reinterpret_cast<const char *>(wParam);
        if (TextInL(nMsg) && lParam)
            call.strL = reinterpret_cast<const char *>(lParam);
        self->calls.push_back(call);
        const sptr_t result =
            self->m_fnReal(reinterpret_cast<sptr_t>(self->m_ptrReal), nMsg, wParam, lParam);
        auto it = self->m_answers.find(nMsg);
        return it == self->m_answers.end() ? result : it->second;
    }

    SciFnDirect m_fnReal = nullptr;
    void *m_ptrReal = nullptr;
    std::map<unsigned int, sptr_t> m_answers;
};
