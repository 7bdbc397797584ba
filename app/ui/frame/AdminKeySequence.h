// The recogniser of the key sequence that enters the frame's hidden administrator mode: four
// key-downs, each a particular key with the Ctrl key held or not. The sequence lives only here;
// no menu, text or log line names it.
#pragma once

namespace vardo::frame {

class AdminKeySequence {
public:
    static constexpr int kLength = 4;

    // What a key-down did: consumed keys are the sequence's own and go no further.
    struct Step {
        bool consumed = false;
        bool complete = false; // the fourth key was matched just now
    };

    // A key-down `virtualKey` with the Ctrl key `ctrl` held or not. The next key of the sequence
    // advances it; another key of the sequence, or the next one with the other Ctrl state, leaves
    // it; any key outside the sequence starts it again. The modifier keys themselves count for
    // nothing, since the Ctrl of a step comes down before its key.
    Step Key(unsigned virtualKey, bool ctrl);
    int Matched() const { return m_matched; }
    void Reset() { m_matched = 0; }

private:
    int m_matched = 0;
};

} // namespace vardo::frame
