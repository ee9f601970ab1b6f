#include "xml/TXMLStringReader.h"

#include <cstring>

namespace {

std::string markAmpersands(std::string text) {
    const char* first = static_cast<const char*>(std::memchr(text.data(), '&', text.size()));
    if (!first)
        return text;
    std::string marked;
    marked.reserve(text.size() + text.size() / 8);
    std::size_t from = 0;
    for (std::size_t at = first - text.data(); at != std::string::npos; at = text.find('&', from)) {
        marked.append(text, from, at - from);
        marked += "#ecom#";
        from = at + 1;
    }
    marked.append(text, from, std::string::npos);
    return marked;
}

} // namespace

TXMLStringReader::TXMLStringReader(std::string text)
    : data_(std::make_shared<const std::string>(markAmpersands(std::move(text)))) {}
