/*
 * Closes the descriptor when the file object is destroyed.
 */
#include "win/File.h"

#include <unistd.h>

namespace win {

File::~File() {
    ::close(m_fd);
}

} // namespace win
