// Writes a process file of about MEGABYTES megabytes with REQUESTS quantity requests per product.
//   gera-processo-xml MEGABYTES REQUESTS FILE
#include "GeraProcessoXml.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "Uso: gera-processo-xml MEGABYTES SOLICITACOES ARQUIVO\n");
        return 2;
    }
    const std::size_t bytes = std::strtoull(argv[1], nullptr, 10) * 1000 * 1000;
    const std::size_t solicitacoes = std::strtoull(argv[2], nullptr, 10);
    const std::string xml = GeraProcessoXml(ItensParaTamanho(bytes, solicitacoes), solicitacoes);
    std::ofstream(argv[3], std::ios::binary).write(xml.data(), static_cast<std::streamsize>(xml.size()));
    return 0;
}
