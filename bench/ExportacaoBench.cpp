// The proposal export of a large item process against a baseline in the same run: the same rows
// read through the SQLite C API (supplier, header, items and quantity rows walked side by side,
// brand rows) and the same lines written with the same cipher in one pass, then the file written with
// plain stdio. The export also rebuilds the brand rows, counts the export and writes the file
// through QSaveFile; both sides write byte-identical files (a fixed cipher seed), which is checked.
// Counters: the SQL statements run (ContadorComandos) and the file size.
//
//   bench_exportacao [--benchmark_repetitions=N]     (ITENS and SOLICITACOES by environment)

#include "PrompterBench.h"
#include "SqliteBench.h"

#include "core/ArquivoAtomico.h"
#include "core/ChaveCifra.h"
#include "core/Dinheiro.h"
#include "core/FieldCipher.h"
#include "core/Prompter.h"
#include "core/Versao.h"
#include "data/CarregaProposta.h"
#include "data/ComandoSql.h"
#include "data/ConexaoBanco.h"
#include "data/EstadoProposta.h"
#include "data/registro/GravacoesExportacao.h"
#include "data/sqlite/ComandoSqlite.h"
#include "data/sqlite/ContadorComandos.h"
#include "interchange/EscritorProposta.h"
#include "interchange/LinhasArquivoXml.h"
#include "services/ExportaProposta.h"
#include "services/ModeloProposta.h"
#include "services/ProgressoExportacao.h"
#include "services/RegistroExportacao.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

namespace {

// Key of the one proposal every benchmark reads: year 2024, process "1/2024", municipality
// "4205407", red gestora 3 and the supplier's CNPJ. It matches the values criaProposta writes
// literally into every row, and ligaChave binds its fields to the ?1 to ?5 of kOnde.
const ChaveProposta kChave{2024, "1/2024", "4205407", 3, "12345678000195"};
// Path of the temporary data folder, set in main before any benchmark runs. The export, the
// step-by-step run and the baseline all write their files here.
QString gPasta;

// The generator handed to the cipher returns 90 on every call, so the encrypted output is the same
// on every run and on both sides. BM_Base's byte-for-byte comparison depends on this.
FieldCipher cifraFixa() {
    return FieldCipher(kChaveCifraPadrao, [] { return 90; });
}

// An item process judged by the largest discount, of `itens` priced and branded items with
// `solicitacoes` quantity rows each.
void criaProposta(sqlite3* db, int itens, int solicitacoes) {
    // All the rows go into one transaction, so the setup is not slowed by a separate commit for
    // each insert.
    executa(db, "BEGIN");
    executa(db, "INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, NOMEFANSTASIA, ENDERECO, CIDADE, TIPO, "
                "TIPO_FORNECEDOR, TIMBRE_SUPERIOR, TIMBRE_INFERIOR) VALUES ('12345678000195', 'FORNECEDOR DE "
                "TESTE LTDA', "
                "'TESTE', 'RUA DAS FLORES, 10', 'FLORIANÓPOLIS', 2, 'ME', 30, 20)");
    // LIC_MAIOR_DESCONTO = 1 makes the baseline write both ValorReferencia and PercentualDesconto
    // for every item. LIC_TP_OBJ = 1 is not 6, so no COD_GGREM is written.
    executa(db, "INSERT INTO LICITACAO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, NUM_LIC, "
                "DES_GESTORA, MODALIDADE, TIPO_JULGAMENTO, TIPO_LIC, OBJETO_LIC, DATA_GERACAO, EXPORTADO, "
                "LIC_S_DIFER, LIC_MAIOR_DESCONTO, LIC_TP_OBJ, ENVIAR_VLRREF) VALUES (2024, '1/2024', "
                "'4205407', 3, '12345678000195', '7/2024', 'PREFEITURA MUNICIPAL', 'PREGÃO', "
                "'MAIOR DESCONTO', 'ITEM', 'AQUISIÇÃO DE MATERIAL', '2024-03-15', 'N', 1, 1, 1, 0)");
    // Prepared once and re-bound for each item. Its parameters 1 to 6 are SEQ, COD_PRODUTO, QTDE,
    // VLR_UNT, ITE_PERC_DESC and MARCA, and every other column is a literal tied to kChave.
    sqlite3_stmt* item = prepara(
        db, "INSERT INTO LIC_PRODUTO (SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
            "NRO_LOTE, DESC_PRODUTO, DET_PRODUTO, UND_DESC, UND_SIGLA, QTDE, VLR_UNT, IP_VLR_REF, "
            "ITE_PERC_DESC, COTA_PRODUTO, MARCA) VALUES (?, ?, 2024, '1/2024', '4205407', 3, "
            "'12345678000195', 0, 'PRODUTO DE TESTE COM UMA DESCRIÇÃO MÉDIA', 'DETALHE DO PRODUTO', "
            "'UNIDADE', 'UN', ?, ?, 10, ?, 0, ?)");
    // Parameters SEQ_ITEM, SEQ, COD_PRODUTO and QTDE are left for insereQuantidades to bind for
    // each of the item's `solicitacoes` rows.
    sqlite3_stmt* qtde =
        prepara(db, "INSERT INTO LIC_PRODUTO_QTDE (SEQ_ITEM, SEQ, COD_PRODUTO, ANO, PROCESSO, "
                    "COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, QTDE) VALUES (?, ?, ?, 2024, "
                    "'1/2024', '4205407', 3, '12345678000195', ?)");
    for (int i = 1; i <= itens; ++i) {
        // The price cycles from 1.00 to 9.99. For example, i = 901 gives 901 % 900 = 1, so the
        // price is 1.01 and the discount bound below is 100 - 10.1 = 89.9.
        const double preco = 1 + (i % 900) / 100.0;
        sqlite3_bind_int(item, 1, i);
        sqlite3_bind_int(item, 2, 100000 + i);
        // The item's total quantity: with 5 quantity rows it is 12.5.
        sqlite3_bind_double(item, 3, solicitacoes * 2.5);
        sqlite3_bind_double(item, 4, preco);
        sqlite3_bind_double(item, 5, 100 - preco * 10);
        // Only 37 distinct brand texts exist, "MARCA 0" to "MARCA 36".
        const QByteArray marca = "MARCA " + QByteArray::number(i % 37);
        // SQLITE_TRANSIENT makes SQLite copy the text, because `marca` is destroyed at the end of
        // this loop pass.
        sqlite3_bind_text(item, 6, marca.constData(), int(marca.size()), SQLITE_TRANSIENT);
        sqlite3_step(item);
        // Reset lets the statement run again for the next item. Its bindings stay in place until
        // they are re-bound.
        sqlite3_reset(item);
        insereQuantidades(qtde, i, solicitacoes);
    }
    sqlite3_finalize(item);
    sqlite3_finalize(qtde);
    executa(db, "COMMIT");
}

QByteArray leArquivo(const QString& caminho) {
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Runs the whole export once per iteration. The file it leaves at `destino` is the reference that
// BM_Base later compares against.
void BM_Exportacao(benchmark::State& estado) {
    const FieldCipher cifra = cifraFixa();
    PrompterBench prompter(true, true);
    ProgressoExportacao progresso;
    const QString destino = gPasta + "/exportacao.xml";
    long long comandos = 0;
    for (auto _ : estado) {
        // A new counter in each iteration, so `comandos` ends up holding the statement count of
        // one export (the last), not a running sum.
        ContadorComandos contador(BancoOfertix());
        // Any ending other than Concluida marks the benchmark as failed, but the loop keeps going.
        if (ExportaProposta(BancoOfertix(), gPasta, cifra, prompter, progresso)
                .executa(kChave, destino)
                .fim != FimExportacao::Concluida)
            estado.SkipWithError("the export failed");
        comandos = contador.total();
    }
    estado.counters["comandos"] = double(comandos);
    // Size of the file written by the last iteration.
    estado.counters["bytes"] = double(QFileInfo(destino).size());
}

// The export's steps one by one, wall-clock milliseconds each: where the time goes.
void BM_Etapas(benchmark::State& estado) {
    const FieldCipher cifra = cifraFixa();
    const QString destino = gPasta + "/etapas.xml";
    // Per-step totals in milliseconds, added up over the iterations and divided by the iteration
    // count at the end.
    double marcas = 0, leitura = 0, carga = 0, impressao = 0, escrita = 0, gravacao = 0;
    for (auto _ : estado) {
        QElapsedTimer relogio;
        relogio.start();
        // Rebuilding the brand rows and counting the export are timed together, as "marcas".
        ReconstroiMarcas(BancoOfertix(), kChave);
        ContaExportacao(BancoOfertix(), kChave);
        marcas += relogio.nsecsElapsed() / 1e6;
        relogio.restart();
        const PropostaArmazenada armazenada = *CarregaProposta(BancoOfertix(), kChave);
        leitura += relogio.nsecsElapsed() / 1e6;
        relogio.restart();
        ModeloProposta modelo(BancoOfertix());
        modelo.abre(kChave);
        carga += relogio.nsecsElapsed() / 1e6;
        relogio.restart();
        // The bytes read here are kept so that MarcaExportada can store them after the file is
        // written. The step is reported as impressao_digital_ms.
        const QByteArray lido = EstadoProposta(BancoOfertix(), kChave);
        impressao += relogio.nsecsElapsed() / 1e6;
        relogio.restart();
        const QByteArray bytes = EscreveProposta(modelo.proposta(), {}, cifra);
        escrita += relogio.nsecsElapsed() / 1e6;
        relogio.restart();
        // Writing the file and marking the proposal as exported are timed together, as "gravacao".
        GravaArquivoAtomico(destino, bytes);
        MarcaExportada(BancoOfertix(), kChave, lido);
        gravacao += relogio.nsecsElapsed() / 1e6;
    }
    // Averages per iteration. With the three iterations set in main, each counter is a third of
    // its total.
    const double n = double(estado.iterations());
    estado.counters["marcas_ms"] = marcas / n;
    estado.counters["leitura_ms"] = leitura / n;
    estado.counters["carga_ms"] = carga / n;
    estado.counters["impressao_digital_ms"] = impressao / n;
    estado.counters["escrita_ms"] = escrita / n;
    estado.counters["gravacao_ms"] = gravacao / n;
}

// --- The baseline: one pass over the rows, the same value texts through the same line writer.

std::optional<double> colReal(sqlite3_stmt* st, int c) {
    return sqlite3_column_type(st, c) == SQLITE_NULL ? std::nullopt
                                                     : std::optional(sqlite3_column_double(st, c));
}
std::optional<qint64> colInteiro(sqlite3_stmt* st, int c) {
    return sqlite3_column_type(st, c) == SQLITE_NULL ? std::nullopt
                                                     : std::optional(qint64(sqlite3_column_int64(st, c)));
}
// The text is fetched before its byte count, the order SQLite needs for the count to describe the
// UTF-8 form. A NULL column gives a null pointer and 0 bytes, which reads as an empty string.
QString colTexto(sqlite3_stmt* st, int c) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                             sqlite3_column_bytes(st, c));
}

// Binds kChave to parameters 1 to 5 in kOnde's order. The UTF-8 buffers are local, so
// SQLITE_TRANSIENT makes SQLite keep its own copies.
void ligaChave(sqlite3_stmt* st) {
    const QByteArray processo = kChave.processo.toUtf8(), municipio = kChave.municipio.toUtf8(),
                     documento = kChave.cpfCnpj.toUtf8();
    sqlite3_bind_int(st, 1, kChave.ano);
    sqlite3_bind_text(st, 2, processo.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, municipio.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 4, kChave.redGestora);
    sqlite3_bind_text(st, 5, documento.constData(), -1, SQLITE_TRANSIENT);
}

// Numbered parameters let a statement use only some of them, as the supplier query does with ?5
// alone, while still accepting all five bindings from ligaChave.
constexpr const char* kOnde = " WHERE ANO = ?1 AND PROCESSO = ?2 AND COD_MUNICIPIO = ?3 AND RED_GESTORA = ?4 "
                              "AND CPF_CNPJ = ?5";

// Writes the same element tree as the export, directly from SQL rows, in one pass: supplier,
// general data, items with their quantity rows, then brand blocks. Every value goes through the
// same LinhasArquivoXml and TextoValor formatting, so the resulting bytes can match the export
// exactly.
QByteArray escreveBase(sqlite3* db, const FieldCipher& cifra) {
    using namespace TextoValor;
    LinhasArquivoXml l(cifra);
    l.declaracao();
    l.abre(0, "Licitacao");

    // Uses only ?5. Because ?5 gives the statement five parameter slots, ligaChave's bindings to
    // slots 1 to 4 succeed and go unused.
    sqlite3_stmt* f = prepara(db, "SELECT CPF_CNPJ, NOME, NOMEFANSTASIA, ENDERECO, COMPLEMENTO, BAIRRO, CEP, "
                                  "CIDADE, RG_IE, FONE, EMAIL, TIPO, SITE, TIPO_FORNECEDOR, TIMBRE_SUPERIOR, "
                                  "TIMBRE_INFERIOR FROM FORNECEDOR WHERE CPF_CNPJ = ?5");
    ligaChave(f);
    sqlite3_step(f);
    // Element names in column order. The column NOMEFANSTASIA is written under the name
    // NOMEFANTASIA.
    static const char* const kFornecedor[] = {
        "CPF_CNPJ",       "NOME", "NOMEFANTASIA", "ENDERECO",        "COMPLEMENTO",
        "BAIRRO",         "CEP",  "CIDADE",       "RG_IE",           "FONE",
        "EMAIL",          "TIPO", "SITE",         "TIPO_FORNECEDOR", "TIMBRE_SUPERIOR",
        "TIMBRE_INFERIOR"};
    l.abre(2, "Fornecedor");
    for (int c = 0; c < 16; ++c) {
        // Columns 11, 14 and 15 (TIPO and the two TIMBRE columns) are written as integers. Every
        // other column is written as text.
        const bool numero = c == 11 || c == 14 || c == 15;
        l.valor(1, kFornecedor[c], numero ? inteiro(colInteiro(f, c)) : TextoValor::texto(colTexto(f, c)));
    }
    l.fecha(2, "Fornecedor");
    sqlite3_finalize(f);

    sqlite3_stmt* h =
        prepara(db, (QByteArray("SELECT ANO, PROCESSO, NUM_LIC, COD_MUNICIPIO, RED_GESTORA, DES_GESTORA, "
                                "MODALIDADE, TIPO_JULGAMENTO, TIPO_LIC, OBJETO_LIC, CPF_CNPJ, DATA_GERACAO, "
                                "LIC_S_DIFER, LIC_MAIOR_DESCONTO, LIC_TP_OBJ, ENVIAR_VLRREF FROM LICITACAO") +
                     kOnde)
                        .constData());
    ligaChave(h);
    sqlite3_step(h);
    // These three flags decide which optional item elements are written. referencia is also set by
    // the largest-discount flag, not only by ENVIAR_VLRREF.
    const bool maiorDesconto = sqlite3_column_int(h, 13) == 1;
    const bool referencia = maiorDesconto || sqlite3_column_int(h, 15) == 1;
    const bool ggrem = sqlite3_column_int(h, 14) == 6;
    l.abre(2, "DadosGerais");
    l.valor(1, "vAPP", TextoValor::texto(kVersaoExecutavel));
    l.valor(1, "vAPPMin", TextoValor::texto(kVersaoMinimaArquivo));
    l.valor(1, "AnoProcesso", inteiro(colInteiro(h, 0)));
    l.valor(1, "NumProcesso", TextoValor::texto(colTexto(h, 1)));
    l.valor(1, "NumLic", TextoValor::texto(colTexto(h, 2)));
    l.valor(1, "Municipio", TextoValor::texto(colTexto(h, 3)));
    l.valor(1, "CodEntidade", inteiro(colInteiro(h, 4)));
    l.valor(1, "DesEntidade", TextoValor::texto(colTexto(h, 5)));
    l.valor(1, "Modalidade", TextoValor::texto(colTexto(h, 6)));
    l.valor(1, "Julgamento", TextoValor::texto(colTexto(h, 7)));
    l.valor(1, "TipoInformacao", TextoValor::texto(colTexto(h, 8)));
    l.valor(1, "Objeto", TextoValor::texto(colTexto(h, 9)));
    l.valor(1, "Documento", TextoValor::texto(colTexto(h, 10)));
    l.valor(1, "DataGeracao", data(QDate::fromString(colTexto(h, 11), Qt::ISODate)));
    l.valor(1, "LicDiferenciada", inteiro(colInteiro(h, 12)));
    l.valor(1, "TipoXML", "PROPOSTA");
    l.valor(1, "MaiorDesconto", inteiro(colInteiro(h, 13)));
    l.valor(1, "TipoObjeto", inteiro(colInteiro(h, 14)));
    l.valor(1, "EnviarValorReferencia", inteiro(colInteiro(h, 15)));
    l.fecha(2, "DadosGerais");
    sqlite3_finalize(h);

    // Items and their quantity rows, both in item order, walked side by side.
    l.abre(2, "DadosItens");
    l.abre(6, "ProdutosLicitacao");
    // Items are ordered by SEQ and COD_PRODUTO, and so are their quantity rows. Each item's
    // quantity rows therefore come as one run at the matching point in the quantity cursor, which
    // lets both cursors move forward together without a query per item.
    sqlite3_stmt* it =
        prepara(db, (QByteArray("SELECT SEQ, COD_PRODUTO, DESC_PRODUTO, DET_PRODUTO, UND_DESC, "
                                "UND_SIGLA, VLR_UNT, QTDE, IP_VLR_REF, ITE_PERC_DESC, "
                                "COD_GGREM, COTA_PRODUTO, ITE_SUB_ITEM FROM LIC_PRODUTO") +
                     kOnde + " ORDER BY SEQ, COD_PRODUTO, ITE_SUB_ITEM")
                        .constData());
    sqlite3_stmt* q = prepara(db, (QByteArray("SELECT SEQ, COD_PRODUTO, QTDE FROM LIC_PRODUTO_QTDE") + kOnde +
                                   " ORDER BY SEQ, COD_PRODUTO, SEQ_ITEM")
                                      .constData());
    ligaChave(it);
    ligaChave(q);
    // Steps the quantity cursor one row ahead. haQuantidade records whether a current row is still
    // waiting to be taken.
    bool haQuantidade = sqlite3_step(q) == SQLITE_ROW;
    while (sqlite3_step(it) == SQLITE_ROW) {
        const qint64 seq = sqlite3_column_int64(it, 0), cod = sqlite3_column_int64(it, 1);
        // A non-empty ITE_SUB_ITEM is what adds the CotaProd and IteSubItem elements.
        const QString sub = colTexto(it, 12);
        l.abre(9, "Produto");
        l.valor(2, "Seq", inteiro(seq));
        l.valor(2, "CodigoProd", inteiro(cod));
        l.valor(2, "DescProd", TextoValor::texto(colTexto(it, 2)));
        l.valor(2, "DescProdDet", TextoValor::texto(colTexto(it, 3)));
        l.valor(2, "UnidadeMedida", TextoValor::texto(colTexto(it, 4)));
        l.valor(2, "SiglaUnidMedida", TextoValor::texto(colTexto(it, 5)));
        const std::optional<double> preco = colReal(it, 6);
        // A NULL price stays absent. Otherwise it is converted through Dinheiro::deDouble, as a
        // money value.
        l.valor(2, "VlrUnitario", dinheiro(preco ? std::optional(Dinheiro::deDouble(*preco)) : std::nullopt));
        l.valor(2, "QuantidadeTotal", numero(colReal(it, 7)));
        if (referencia)
            l.valor(2, "ValorReferencia", numero(colReal(it, 8)));
        if (maiorDesconto)
            l.valor(2, "PercentualDesconto", numero(colReal(it, 9)));
        if (ggrem)
            l.valor(2, "COD_GGREM", TextoValor::texto(colTexto(it, 10)));
        if (!sub.isEmpty()) {
            l.valor(2, "CotaProd", numero(colReal(it, 11)));
            l.valor(2, "IteSubItem", TextoValor::texto(sub));
        }
        l.abre(12, "Solicitacoes");
        // Takes quantity rows while they carry this item's SEQ and COD_PRODUTO. An item with no
        // such rows gets an empty Solicitacoes element.
        while (haQuantidade && sqlite3_column_int64(q, 0) == seq && sqlite3_column_int64(q, 1) == cod) {
            l.abre(12, "Solicitacao");
            l.valor(2, "QuantidadeTotal", numero(colReal(q, 2)));
            l.fecha(12, "Solicitacao");
            haQuantidade = sqlite3_step(q) == SQLITE_ROW;
        }
        l.fecha(12, "Solicitacoes");
        l.fecha(9, "Produto");
    }
    sqlite3_finalize(it);
    sqlite3_finalize(q);
    l.fecha(6, "ProdutosLicitacao");
    l.fecha(2, "DadosItens");

    l.abre(4, "DadosMarcas");
    // Sorting by COD_PRODUTO and SEQ keeps the brands of one product next to each other, so each
    // product needs only one block.
    sqlite3_stmt* m = prepara(db, (QByteArray("SELECT COD_PRODUTO, SEQ, MARCA FROM PRODUTO_MARCA") + kOnde +
                                   " ORDER BY COD_PRODUTO, SEQ")
                                      .constData());
    ligaChave(m);
    // The -1 values are never compared on the first row, because blocoAberto starts out false.
    qint64 seqMarca = -1, codMarca = -1;
    bool blocoAberto = false;
    // Closes the two elements opened for each product, innermost first.
    const auto fechaBloco = [&] {
        l.fecha(8, "ProdutosMarcas");
        l.fecha(6, "Produtos");
    };
    while (sqlite3_step(m) == SQLITE_ROW) {
        const qint64 cod = sqlite3_column_int64(m, 0), seq = sqlite3_column_int64(m, 1);
        // A new block starts whenever the key changes. Rows (100001,1,A), (100001,1,B),
        // (100002,2,C) give two blocks, the first holding two Marcas.
        if (!blocoAberto || cod != codMarca || seq != seqMarca) {
            if (blocoAberto)
                fechaBloco();
            blocoAberto = true;
            codMarca = cod;
            seqMarca = seq;
            l.abre(6, "Produtos");
            l.valor(1, "CodigoProd", inteiro(cod));
            l.valor(1, "SeqProd", inteiro(seq));
            l.abre(8, "ProdutosMarcas");
        }
        l.abre(10, "Marcas");
        l.valor(2, "DescMarca", TextoValor::texto(colTexto(m, 2)));
        l.fecha(10, "Marcas");
    }
    // The last block has no following row to close it. With no brand rows at all, DadosMarcas
    // stays empty.
    if (blocoAberto)
        fechaBloco();
    sqlite3_finalize(m);
    l.fecha(4, "DadosMarcas");
    l.fecha(0, "Licitacao");
    return l.conteudo();
}

// Reads through the raw SQLite handle of the same connection and writes with plain stdio. It is
// counted with the same ContadorComandos so the statement counts can be compared.
void BM_Base(benchmark::State& estado) {
    const FieldCipher cifra = cifraFixa();
    sqlite3* db = HandleSqlite(BancoOfertix());
    const QByteArray destino = QFile::encodeName(gPasta + "/base.xml");
    long long comandos = 0;
    for (auto _ : estado) {
        ContadorComandos contador(BancoOfertix());
        const QByteArray bytes = escreveBase(db, cifra);
        FILE* f = std::fopen(destino.constData(), "wb");
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f);
        std::fclose(f);
        comandos = contador.total();
    }
    estado.counters["comandos"] = double(comandos);
    estado.counters["bytes"] = double(QFileInfo(QFile::decodeName(destino)).size());
    // Compares against the file left by BM_Exportacao. This only works because main registers that
    // benchmark first in the same process.
    const bool iguais = leArquivo(gPasta + "/exportacao.xml") == leArquivo(QFile::decodeName(destino));
    estado.counters["iguais"] = iguais ? 1 : 0;
    if (!iguais) {
        QFile::copy(gPasta + "/exportacao.xml", "/tmp/x/exportacao.xml");
        QFile::copy(QFile::decodeName(destino), "/tmp/x/base.xml");
        estado.SkipWithError("the baseline file differs from the export's");
    }
}

// An unset variable gives the default, and a non-numeric value gives 0 through atoi.
int variavel(const char* nome, int padrao) {
    const char* v = std::getenv(nome);
    return v ? std::atoi(v) : padrao;
}

} // namespace

// One database in one temporary folder, filled once. All three benchmarks read the same rows.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    gPasta = pasta.path();
    AbreConexao(gPasta);
    const int itens = variavel("ITENS", 20000);
    const int solicitacoes = variavel("SOLICITACOES", 5);
    criaProposta(HandleSqlite(BancoOfertix()), itens, solicitacoes);
    std::printf("%d items, %d quantity rows\n", itens, itens * solicitacoes);

    // Each benchmark runs a fixed three iterations, in registration order, so Exportacao writes
    // its file before Base compares against it.
    benchmark::RegisterBenchmark("Exportacao", BM_Exportacao)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Etapas", BM_Etapas)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Base", BM_Base)->Unit(benchmark::kMillisecond)->Iterations(3);
    // Initialize runs after registration and takes the --benchmark flags out of argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Closes the connection before `pasta`'s destructor deletes the folder that holds the
    // database.
    BancoOfertix().close();
    return 0;
}
