// Reads FILE once with the XLSX reader and prints its sheets' row counts or its refusal, so that
// /usr/bin/time -v gives the time and peak memory of reading (or refusing) the file.
//   mede-leitor-xlsx FILE
#include "core/Erro.h"
#include "interchange/planilha/LeitorXlsx.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: mede-leitor-xlsx ARQUIVO\n");
        return 2;
    }
    QFile arquivo(QString::fromLocal8Bit(argv[1]));
    if (!arquivo.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s\n", qPrintable(arquivo.errorString()));
        return 2;
    }
    try {
        for (const FolhaPlanilha& folha : LeXlsx(arquivo.readAll()).folhas)
            std::printf("%s: %zu linhas\n", qPrintable(folha.nome), folha.linhas.size());
    } catch (const Erro& e) {
        std::printf("recusada: %s\n", qPrintable(e.mensagem()));
        return 1;
    }
    return 0;
}
