// The lines a document has received and its view has not shown yet, newest first when taken
// over. Kept line by line rather than as one text, so that adding a line to a large buffer
// copies only that line; the cut still counts characters over the whole newest-first text.
#pragma once

#include <deque>
#include <mutex>
#include <string>

class CPendingLines {
public:
    // Adds `line` as the newest. First, when the pending text is longer than 1.2 × `keep`
    // characters, it is cut to its newest `keep` characters (the oldest line kept may lose
    // its end).
    void Add(std::string line, long keep);
    // The pending text, newest line first, and empties it.
    std::string TakeAll();
    void Clear();
    long Length() const;

private:
    void CutTo(long keep);

    mutable std::mutex m_lock;
    std::deque<std::string> m_lines; // oldest at the front
    long m_length = 0;
};
