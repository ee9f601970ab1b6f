// libFuzzer target of the XML reader: any bytes must give a tree or one of the reader's messages,
// never a crash, and exactly what the step-by-step reference reader gives.
#include "ReferenceReader.h"

#include "core/Cp1252.h"
#include "core/Erro.h"
#include "xml/TXMLStringReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string dump(const TXMLNode& document) {
    static const char kKinds[] = "#EAPD";
    std::string out;
    std::vector<std::pair<const TXMLNode*, int>> pending{{&document, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        out += std::string(depth, ' ') + kKinds[node->Kind()];
        out += node->Name();
        out += '=';
        out += node->Value();
        out += '\n';
        for (std::size_t i = node->ChildCount(); i-- > 0;)
            pending.emplace_back(node->ChildAt(i), depth + 1);
        // The lookups must hold on whatever tree the input gave.
        if (node->ChildCount() > 0 && node->FindChild(node->ChildAt(0)->Name()) != node->ChildAt(0))
            std::abort();
        (void)node->NodePath();
    }
    return out;
}

std::string read(const std::string& text) {
    try {
        TXMLStringReader reader(text);
        return dump(*reader.Parse());
    } catch (const Erro& e) {
        return "error: " + Cp1252::fromUnicode(e.mensagem()).toStdString();
    }
}

// Control bytes shown as \xNN, so a difference after a NUL is seen.
std::string visible(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if ((c < 32 && c != '\n') || c >= 127) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string ours = read(text);
    const std::string reference = ReferenceRead(text);
    if (ours != reference) {
        std::fprintf(stderr,
                     "reader and reference differ (%zu, %zu bytes)\n--- reader:\n%s\n--- reference:\n%s\n",
                     ours.size(), reference.size(), visible(ours).c_str(), visible(reference).c_str());
        std::abort();
    }
    return 0;
}
