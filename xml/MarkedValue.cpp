/*
 * Computes the text that a value reads back as. MarkedRoundTrip applies the marks and then undoes
 * each kind in a fixed order, so marks that the raw text already held are undone too.
 * ValueNeedsMarking tells when that result equals the input, so callers can skip the work.
 */
#include "xml/MarkedValue.h"

namespace {

// Replaces every occurrence from left to right, resuming after each replaced one, so marks that
// overlap are resolved the same way each time.
void replaceAll(std::string& text, std::string_view from, char to) {
    std::size_t found = text.find(from);
    if (found == std::string::npos)
        return;
    // Works in place: each mark shrinks to one character, so out never passes in, and a search
    // from in only sees text that has not yet been moved.
    std::size_t out = found;
    std::size_t in = found;
    while (found != std::string::npos) {
        while (in < found)
            text[out++] = text[in++];
        text[out++] = to;
        in = found + from.size();
        found = text.find(from, in);
    }
    while (in < text.size())
        text[out++] = text[in++];
    text.resize(out);
}

} // namespace

bool ValueNeedsMarking(std::string_view raw) {
    for (char c : raw)
        if (c == '<' || c == '>' || c == '&' || c == '#')
            return true;
    return false;
}

std::string MarkedRoundTrip(std::string_view raw) {
    std::string marked;
    marked.reserve(raw.size() + 16);
    for (char c : raw) {
        switch (c) {
        case '<':
            marked += "#menor#";
            break;
        case '>':
            marked += "#maior#";
            break;
        case '&':
            marked += "#ecom#";
            break;
        default:
            marked += c;
        }
    }
    replaceAll(marked, "#menor#", '<');
    replaceAll(marked, "#maior#", '>');
    replaceAll(marked, "#ecom#", '&');
    return marked;
}
