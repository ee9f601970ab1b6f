// The readjustment of a large lot process: import a request of LOTES lots × ITENS items (500 × 40
// by default, by environment) and export its answer. Prints each time and the SQL statements run
// (ContadorComandos): the import runs one insert per line and one update per lot, the export a
// fixed handful per lot, none per line.
//
//   bench_readequacao [repetitions]

#include "PrompterBench.h"

#include "core/ChaveCifra.h"
#include "core/FieldCipher.h"
#include "data/ConexaoBanco.h"
#include "data/DataModule.h"
#include "data/Transacao.h"
#include "data/sqlite/ContadorComandos.h"
#include "services/ConsultasReadequacao.h"
#include "services/ExportaReadequacao.h"
#include "services/ImportaReadequacao.h"
#include "services/ModeloProposta.h"
#include "services/ProgressoExportacao.h"
#include "services/ProgressoImportacao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

// The key matches the rows criaProposta inserts and the request's DadosGerais: year 2024, process
// 1/2024, municipality 4205407, entity 3 and the supplier's document.
const ChaveProposta kChave{2024, "1/2024", "4205407", 3, "12345678000195"};

// An unset variable gives `padrao`; a set but non-numeric one gives 0 through atoi, so LOTES=abc
// builds a proposal with no lots.
int ambiente(const char* nome, int padrao) {
    const char* v = std::getenv(nome);
    return v ? std::atoi(v) : padrao;
}

// Any failing statement prints its text and ends the benchmark with status 1, so nothing is timed
// on a half-built database.
void sql(const QString& texto) {
    QSqlQuery q(BancoOfertix());
    if (!q.exec(texto)) {
        std::fprintf(stderr, "%s\n", qPrintable(texto));
        std::exit(1);
    }
}

// The proposal with its lots and items, in one transaction.
void criaProposta(int lotes, int itens) {
    // All the setup inserts share one transaction, so the many small inserts are committed
    // together.
    sql("BEGIN");
    sql("INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO, TIPO_FORNECEDOR) VALUES ('12345678000195', 'F', 2, "
        "'ME')");
    sql("INSERT INTO LICITACAO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, TIPO_LIC, EXPORTADO) "
        "VALUES (2024, '1/2024', '4205407', 3, '12345678000195', 'LOTE', 'S')");
    QSqlQuery lote(BancoOfertix()), item(BancoOfertix());
    lote.prepare("INSERT INTO LOTE (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, NRO_LOTE, CPF_CNPJ) VALUES "
                 "(2024, '1/2024', '4205407', 3, ?, '12345678000195')");
    item.prepare(
        "INSERT INTO LIC_PRODUTO (SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
        "NRO_LOTE, VLR_UNT, QTDE, DESC_PRODUTO) VALUES (?, ?, 2024, '1/2024', '4205407', 3, "
        "'12345678000195', ?, 2, 3, 'PRODUTO')");
    // `seq` runs across lots rather than restarting in each lot, so every item has its own SEQ and
    // COD_PRODUTO. With 40 items per lot, lot 2's first item is seq 41, product 100041.
    int seq = 0;
    for (int l = 1; l <= lotes; ++l) {
        // The bound values are positional, in the order of the statement's placeholders.
        lote.addBindValue(l);
        lote.exec();
        for (int i = 0; i < itens; ++i) {
            ++seq;
            item.addBindValue(seq);
            item.addBindValue(100000 + seq);
            item.addBindValue(l);
            item.exec();
        }
    }
    sql("COMMIT");
}

// The request follows the same numbering as criaProposta, so every Produto names an item that
// exists. Each lot's ValorLote is `itens` × 3; with 40 items it is 120.
QByteArray pedido(int lotes, int itens) {
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n<ReadequacaoValorLote>\r\n<DadosGerais>"
        "<vAPP>OFTX1.00.33</vAPP><vAPPMin>OFTX1.00.32</vAPPMin><AnoProcesso>2024</AnoProcesso>"
        "<NumProcesso>1/2024</NumProcesso><Municipio>4205407</Municipio><CodEntidade>3</CodEntidade>"
        "<TipoXML>READEQUACAOLOTE</TipoXML><DocFornecedor>12345678000195</DocFornecedor>"
        "</DadosGerais>\r\n<DadosLote>\r\n";
    int seq = 0;
    for (int l = 1; l <= lotes; ++l) {
        xml += "<Lote><NumLote>" + QByteArray::number(l) + "</NumLote><ValorLote>" +
               QByteArray::number(itens * 3) + "</ValorLote><ProdutosLote>\r\n";
        for (int i = 0; i < itens; ++i) {
            ++seq;
            xml +=
                "<Produto><Seq>" + QByteArray::number(seq) + "</Seq><CodigoProd>" +
                QByteArray::number(100000 + seq) +
                "</CodigoProd><DescProd>PRODUTO</DescProd><QuantidadeTotal>3</QuantidadeTotal></Produto>\r\n";
        }
        xml += "</ProdutosLote></Lote>\r\n";
    }
    // The closing tags end DadosLote and the root element opened in the header.
    return xml + "</DadosLote>\r\n</ReadequacaoValorLote>\r\n";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The defaults give 500 × 40 = 20000 request lines.
    const int lotes = ambiente("LOTES", 500), itens = ambiente("ITENS", 40);
    const int repeticoes = argc > 1 ? std::atoi(argv[1]) : 3;
    // The cipher is built once and passed to every repetition's export.
    const FieldCipher cifra(kChaveCifraPadrao, [] { return 90; });
    // Each repetition gets its own temporary folder and database, so no rows carry over from the
    // previous run.
    for (int r = 0; r < repeticoes; ++r) {
        QTemporaryDir pasta;
        // Yes and OK are the answers to any question, so neither import nor export waits on a
        // prompt.
        PrompterBench prompter(true, true);
        if (!DataModuleCreate(pasta.path(), prompter))
            return 1;
        criaProposta(lotes, itens);
        const QString arquivo = pasta.filePath("pedido.xml");
        QFile f(arquivo);
        // The request goes to a file because the import's executa takes a path.
        f.open(QIODevice::WriteOnly);
        f.write(pedido(lotes, itens));
        f.close();

        QElapsedTimer relogio;
        long long comandosImport = 0;
        relogio.start();
        {
            // The counter lives only inside this block, so it counts the import's statements and
            // nothing after it.
            ContadorComandos contador(BancoOfertix());
            ProgressoImportacao progresso;
            ImportaReadequacao(BancoOfertix(), prompter, progresso).executa(arquivo);
            comandosImport = contador.total();
        }
        const qint64 msImport = relogio.elapsed();
        // This update runs between the timed sections and is counted by neither.
        sql("UPDATE READEQUA_PROD_LOTE SET VLR_UNIT = 1");

        ProgressoExportacao semProgresso;
        long long comandosExport = 0;
        relogio.restart();
        {
            ContadorComandos contador(BancoOfertix());
            const auto fim = ExportaReadequacao(BancoOfertix(), pasta.path(), cifra, prompter, semProgresso)
                                 .executa(kChave, pasta.filePath("resposta.xml"))
                                 .fim;
            // An export that does not end as Concluida stops the benchmark with status 1, before
            // any figure is printed.
            if (fim != FimExportacao::Concluida)
                return 1;
            comandosExport = contador.total();
        }
        const qint64 msExport = relogio.elapsed();
        // The export's reads one by one.
        relogio.restart();
        // Each of the following steps is timed on its own; restart returns the milliseconds since
        // the previous start and starts again.
        ModeloProposta modelo(BancoOfertix());
        modelo.abre(kChave);
        const qint64 msModelo = relogio.restart();
        SomasReadequacao(BancoOfertix(), kChave);
        const qint64 msSomas = relogio.restart();
        LinhasReadequacao(BancoOfertix(), kChave);
        const qint64 msLinhas = relogio.restart();
        {
            // All the lot values are written inside one transaction that confirma commits, one
            // GravaValorLote call per lot.
            Transacao t(BancoOfertix());
            for (int l = 1; l <= lotes; ++l)
                GravaValorLote(BancoOfertix(), kChave, l, "LOT_VLR_READEQ_NEW", 1);
            t.confirma();
        }
        const qint64 msValores = relogio.restart();
        std::printf("  lot values %lld ms\n", (long long)msValores);
        std::printf("  steps: proposal loaded %lld ms, sums %lld ms, lines %lld ms\n", (long long)msModelo,
                    (long long)msSomas, (long long)msLinhas);
        std::printf("%d x %d: import %lld ms, %lld statements; export %lld ms, %lld statements\n", lotes,
                    itens, (long long)msImport, comandosImport, (long long)msExport, comandosExport);
        // The connection is closed before the temporary folder holding its database goes out of
        // scope.
        BancoOfertix().close();
    }
    return 0;
}
