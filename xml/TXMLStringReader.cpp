#include "xml/TXMLStringReader.h"

#include "xml/HugePages.h"

#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view kMark = "#ecom#";

// The first "&" at or after `from`, or nullptr; memchr, as a large file has few.
const char* nextAmpersand(const char* from, const char* end) {
    return static_cast<const char*>(std::memchr(from, '&', static_cast<std::size_t>(end - from)));
}

// Every "&" becomes the mark. A text read from a file usually has room to spare, so the text is
// widened where it lies, moving each run once from the back; otherwise it is copied once, run by
// run: a byte-by-byte copy of a large file would cost more than parsing it.
std::string markAmpersands(std::string text) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    std::size_t count = 0;
    for (const char* amp = nextAmpersand(begin, end); amp; amp = nextAmpersand(amp + 1, end))
        ++count;
    if (count == 0)
        return text;
    const std::size_t size = text.size();
    const std::size_t marked = size + count * (kMark.size() - 1);
    if (text.capacity() < marked) {
        std::string copy;
        copy.reserve(marked);
        AdviseHugePages(copy.data(), marked);
        const char* run = begin;
        for (const char* amp = nextAmpersand(run, end); amp; amp = nextAmpersand(run, end)) {
            copy.append(run, amp);
            copy.append(kMark);
            run = amp + 1;
        }
        copy.append(run, end);
        return copy;
    }
    text.resize(marked);
    char* data = text.data();
    std::size_t runEnd = size;
    std::size_t out = marked;
    while (runEnd > 0) {
        const char* amp = static_cast<const char*>(memrchr(data, '&', runEnd));
        const std::size_t runStart = amp ? static_cast<std::size_t>(amp - data) + 1 : 0;
        out -= runEnd - runStart;
        std::memmove(data + out, data + runStart, runEnd - runStart);
        if (!amp)
            break;
        out -= kMark.size();
        std::memcpy(data + out, kMark.data(), kMark.size());
        runEnd = runStart - 1;
    }
    return text;
}

} // namespace

TXMLStringReader::TXMLStringReader(std::string text)
    : data_(std::make_shared<const std::string>(markAmpersands(std::move(text)))) {}
