// Parses FILE once with one reader and prints the node count, so that /usr/bin/time -v gives the
// peak memory of reading the file and holding its tree.
//   mede-leitor-xml ofertix|pugixml FILE
#include "xml/TXMLStringReader.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::size_t contaNos(const TXMLNode& raiz) {
    std::size_t total = 0;
    std::vector<const TXMLNode*> pendentes{&raiz};
    while (!pendentes.empty()) {
        const TXMLNode* no = pendentes.back();
        pendentes.pop_back();
        ++total;
        for (std::size_t i = 0; i < no->ChildCount(); ++i)
            pendentes.push_back(no->ChildAt(i));
    }
    return total;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Uso: mede-leitor-xml ofertix|pugixml ARQUIVO\n");
        return 2;
    }
    const std::string_view leitor = argv[1];
    if (leitor == "pugixml") {
        pugi::xml_document documento;
        if (!documento.load_file(argv[2]))
            return 1;
        struct Contador : pugi::xml_tree_walker {
            std::size_t total = 0;
            bool for_each(pugi::xml_node&) override { return ++total > 0; }
        } contador;
        documento.traverse(contador);
        std::printf("pugixml: %zu nos\n", contador.total);
        return 0;
    }
    std::ifstream arquivo(argv[2], std::ios::binary);
    std::string texto((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
    TXMLStringReader reader(std::move(texto));
    const TXMLDocument documento = reader.Parse();
    std::printf("ofertix: %zu nos\n", contaNos(*documento));
    return 0;
}
