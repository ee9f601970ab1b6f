#include "xml/TXMLStringReader.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view kMark = "#ecom#";

// Every "&" becomes the mark. A text read from a file usually has room to spare, so the text is
// widened where it lies, moving each run once from the back; otherwise it is copied once.
std::string markAmpersands(std::string text) {
    const std::size_t count = static_cast<std::size_t>(std::count(text.begin(), text.end(), '&'));
    if (count == 0)
        return text;
    const std::size_t size = text.size();
    const std::size_t marked = size + count * (kMark.size() - 1);
    if (text.capacity() < marked) {
        std::string copy;
        copy.reserve(marked);
        for (char c : text) {
            if (c == '&')
                copy += kMark;
            else
                copy += c;
        }
        return copy;
    }
    text.resize(marked);
    char* data = text.data();
    std::size_t end = size;
    std::size_t out = marked;
    while (end > 0) {
        const std::size_t amp = std::string_view(data, end).rfind('&');
        const std::size_t runStart = amp == std::string_view::npos ? 0 : amp + 1;
        out -= end - runStart;
        std::memmove(data + out, data + runStart, end - runStart);
        if (amp == std::string_view::npos)
            break;
        out -= kMark.size();
        std::memcpy(data + out, kMark.data(), kMark.size());
        end = amp;
    }
    return text;
}

} // namespace

TXMLStringReader::TXMLStringReader(std::string text)
    : data_(std::make_shared<const std::string>(markAmpersands(std::move(text)))) {}
