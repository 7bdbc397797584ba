#include "CPendingLines.h"

void CPendingLines::Add(std::string line, long keep) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_length > static_cast<long>(1.2 * keep))
        CutTo(keep);
    m_length += static_cast<long>(line.size());
    m_lines.push_back(std::move(line));
}

// The newest `keep` characters stay: whole lines from the oldest go, then the oldest line
// left loses its end, as the first `keep` characters of the newest-first text would.
void CPendingLines::CutTo(long keep) {
    if (keep < 0)
        keep = 0;
    while (!m_lines.empty() && m_length - static_cast<long>(m_lines.front().size()) >= keep) {
        m_length -= static_cast<long>(m_lines.front().size());
        m_lines.pop_front();
    }
    if (m_length > keep) {
        std::string& oldest = m_lines.front();
        oldest.resize(oldest.size() - static_cast<std::size_t>(m_length - keep));
        m_length = keep;
    }
}

std::string CPendingLines::TakeAll() {
    std::deque<std::string> lines;
    long length = 0;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        lines.swap(m_lines);
        length = m_length;
        m_length = 0;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(length));
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        text += *line;
    return text;
}

void CPendingLines::Clear() {
    std::lock_guard<std::mutex> guard(m_lock);
    m_lines.clear();
    m_length = 0;
}

long CPendingLines::Length() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_length;
}
