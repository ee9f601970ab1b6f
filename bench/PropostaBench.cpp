// The proposal model on a large proposal, beside baselines made of plain SQLite C API calls on
// the same database:
//   open    — ModeloProposta::abre plus every item's calculated values, against reading the same
//             rows (every column) with prepared statements;
//   save    — ModeloProposta::grava of one item (a price change), with its statement count;
//   sheet   — PlanilhaPrecos::importa of a sheet that changes every price, against one plain
//             UPDATE per item in one transaction writing the same four columns with the same
//             values (the price and the discount the process derives from it);
//   formats — the same sheet written as CSV and as XLSX, and imported: the XLSX after another CSV
//             changed every price, so that it changes every price back; and the XLSX read alone
//             (LeXlsx), without the saves.
// Times are the median of five runs (three for the sheets).
//
//   bench_proposta [ITENS] [SOLICITACOES]     (default 20000 items with 5 requests each)

#include "FolhaPrecos.h"
#include "SqliteBench.h"
#include "data/ComandoSql.h"
#include "data/ConexaoBanco.h"
#include "data/sqlite/ComandoSqlite.h"
#include "data/sqlite/ContadorComandos.h"
#include "interchange/planilha/LeitorXlsx.h"
#include "services/ModeloProposta.h"
#include "services/PlanilhaPrecos.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace {

const ChaveProposta kChave{2024, "1/2024", "4205407", 3, "12345678000195"};

double mediana(const std::function<void()>& passo, int vezes = 5) {
    std::vector<double> tempos;
    for (int i = 0; i < vezes; ++i) {
        const auto inicio = std::chrono::steady_clock::now();
        passo();
        tempos.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count());
    }
    std::sort(tempos.begin(), tempos.end());
    return tempos[tempos.size() / 2];
}

// A lot process of `itens` items in lots of 50, each with `solicitacoes` quantity rows.
void criaProposta(sqlite3* db, int itens, int solicitacoes) {
    executa(db, "BEGIN");
    executa(
        db,
        "INSERT INTO FORNECEDOR (CPF_CNPJ, NOME, TIPO, TIPO_FORNECEDOR) VALUES ('12345678000195', 'F', 2, "
        "'ME')");
    executa(
        db,
        "INSERT INTO LICITACAO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, TIPO_LIC, EXPORTADO, "
        "LIC_MAIOR_DESCONTO) VALUES (2024, '1/2024', '4205407', 3, '12345678000195', 'LOTE', 'S', 1)");
    sqlite3_stmt* lote = prepara(
        db, "INSERT INTO LOTE (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, NRO_LOTE, DESC_LOTE, CPF_CNPJ, "
            "LOT_VLR_REF) VALUES (2024, '1/2024', '4205407', 3, ?, 'LOTE', '12345678000195', 100000)");
    sqlite3_stmt* item = prepara(
        db, "INSERT INTO LIC_PRODUTO (SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, "
            "CPF_CNPJ, NRO_LOTE, DESC_PRODUTO, DET_PRODUTO, UND_DESC, UND_SIGLA, QTDE, VLR_UNT, "
            "IP_VLR_REF, COTA_PRODUTO) VALUES (?, ?, 2024, '1/2024', '4205407', 3, '12345678000195', "
            "?, 'PRODUTO DE TESTE COM UMA DESCRIÇÃO MÉDIA', 'DETALHE', 'UNIDADE', 'UN', ?, ?, 10, 0)");
    sqlite3_stmt* qtde =
        prepara(db, "INSERT INTO LIC_PRODUTO_QTDE (SEQ_ITEM, SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, "
                    "RED_GESTORA, CPF_CNPJ, QTDE) VALUES (?, ?, ?, 2024, '1/2024', '4205407', 3, "
                    "'12345678000195', ?)");
    for (int i = 1; i <= itens; ++i) {
        const int nroLote = (i - 1) / 50 + 1;
        if ((i - 1) % 50 == 0) {
            sqlite3_bind_int(lote, 1, nroLote);
            sqlite3_step(lote);
            sqlite3_reset(lote);
        }
        sqlite3_bind_int(item, 1, i);
        sqlite3_bind_int(item, 2, 100000 + i);
        sqlite3_bind_int(item, 3, nroLote);
        sqlite3_bind_double(item, 4, solicitacoes * 2.5);
        sqlite3_bind_double(item, 5, 1 + i % 97 / 10.0);
        sqlite3_step(item);
        sqlite3_reset(item);
        insereQuantidades(qtde, i, solicitacoes);
    }
    sqlite3_finalize(lote);
    sqlite3_finalize(item);
    sqlite3_finalize(qtde);
    executa(db, "COMMIT");
}

// Steps through every column of every row of the proposal's tables.
long long leTudo(sqlite3* db) {
    long long celulas = 0;
    for (const char* sql :
         {"SELECT * FROM LICITACAO WHERE ANO = 2024 AND PROCESSO = '1/2024' AND COD_MUNICIPIO = '4205407' "
          "AND "
          "RED_GESTORA = 3 AND CPF_CNPJ = '12345678000195'",
          "SELECT * FROM FORNECEDOR WHERE CPF_CNPJ = '12345678000195'",
          "SELECT * FROM LOTE WHERE ANO = 2024 AND PROCESSO = '1/2024' AND COD_MUNICIPIO = '4205407' AND "
          "RED_GESTORA = 3 AND CPF_CNPJ = '12345678000195' ORDER BY NRO_LOTE",
          "SELECT * FROM LIC_PRODUTO WHERE ANO = 2024 AND PROCESSO = '1/2024' AND COD_MUNICIPIO = '4205407' "
          "AND "
          "RED_GESTORA = 3 AND CPF_CNPJ = '12345678000195' ORDER BY NRO_LOTE, SEQ, ITE_SUB_ITEM",
          "SELECT * FROM LIC_PRODUTO_QTDE WHERE ANO = 2024 AND PROCESSO = '1/2024' AND COD_MUNICIPIO = "
          "'4205407' AND "
          "RED_GESTORA = 3 AND CPF_CNPJ = '12345678000195' ORDER BY SEQ, COD_PRODUTO, SEQ_ITEM",
          "SELECT * FROM PRODUTO_MARCA WHERE ANO = 2024 AND PROCESSO = '1/2024' AND COD_MUNICIPIO = "
          "'4205407' AND "
          "RED_GESTORA = 3 AND CPF_CNPJ = '12345678000195'"}) {
        sqlite3_stmt* c = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &c, nullptr);
        while (sqlite3_step(c) == SQLITE_ROW) {
            for (int k = 0; k < sqlite3_column_count(c); ++k) {
                if (sqlite3_column_type(c, k) == SQLITE_TEXT)
                    celulas += sqlite3_column_bytes(c, k) > 0;
                else
                    celulas += sqlite3_column_double(c, k) != 0;
            }
        }
        sqlite3_finalize(c);
    }
    return celulas;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int itens = argc > 1 ? std::atoi(argv[1]) : 20000;
    const int solicitacoes = argc > 2 ? std::atoi(argv[2]) : 5;
    QTemporaryDir pasta;
    AbreConexao(pasta.path());
    const QSqlDatabase db = BancoOfertix();
    sqlite3* handle = HandleSqlite(db);
    criaProposta(handle, itens, solicitacoes);
    std::printf("%d items, %d quantity rows\n", itens, itens * solicitacoes);

    ModeloProposta modelo(db);
    long long comandosAbrir = 0;
    const double abrir = mediana([&] {
        ContadorComandos contador(db);
        modelo.abre(kChave);
        long long soma = 0;
        for (size_t i = 0; i < modelo.itens().size(); ++i)
            soma += modelo.valoresItem(i).total.value_or(Dinheiro()).dezMilesimos();
        comandosAbrir = contador.total();
    });
    const double lerBase = mediana([&] { leTudo(handle); });
    std::printf("open:  %8.1f ms, %lld statements | C API read: %8.1f ms, 6 statements | ratio %.2f\n", abrir,
                comandosAbrir, lerBase, abrir / lerBase);

    long long comandosGravar = 0;
    int volta = 0;
    const double gravar = mediana([&] {
        const size_t ultimo = modelo.itens().size() - 1;
        EdicaoItem e = modelo.edicao(ultimo);
        modelo.digitaPreco(ultimo, e, 5 + ++volta * 0.01);
        ContadorComandos contador(db);
        modelo.grava(ultimo, e);
        comandosGravar = contador.total();
    });
    std::printf("save one item: %.3f ms, %lld statements\n", gravar, comandosGravar);

    using PlanilhaPrecos::Formato;
    long long comandosPlanilha = 0;
    std::vector<double> tempos, escreveCsv, escreveXlsx, importaXlsx, leXlsx;
    qsizetype bytesXlsx = 0;
    // Every item saved once, so that each has the discount its price derives, as a sheet gives it.
    modelo.abre(kChave);
    PlanilhaPrecos::importa(modelo, FolhaComPrecosNovos(modelo, 100));
    for (int rodada = 1; rodada <= 3; ++rodada) {
        modelo.abre(kChave);
        const QByteArray folha = FolhaComPrecosNovos(modelo, rodada);
        ContadorComandos contador(db);
        tempos.push_back(mediana([&] { PlanilhaPrecos::importa(modelo, folha); }, 1));
        comandosPlanilha = contador.total();
        QByteArray xlsx;
        escreveXlsx.push_back(mediana([&] { xlsx = PlanilhaPrecos::escreve(modelo, Formato::Xlsx); }, 1));
        escreveCsv.push_back(mediana([&] { PlanilhaPrecos::escreve(modelo, Formato::Csv); }, 1));
        bytesXlsx = xlsx.size();
        // Every price changed again, so that the XLSX brings each one back.
        PlanilhaPrecos::importa(modelo, FolhaComPrecosNovos(modelo, rodada + 10));
        leXlsx.push_back(mediana([&] { LeXlsx(xlsx); }, 1));
        importaXlsx.push_back(mediana([&] { PlanilhaPrecos::importa(modelo, xlsx, Formato::Xlsx); }, 1));
    }
    const auto meio = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double planilha = meio(tempos);
    int rodadaBase = 0;
    const double atualizarBase = mediana(
        [&] {
            ++rodadaBase;
            executa(handle, "BEGIN");
            sqlite3_stmt* u = nullptr;
            sqlite3_prepare_v2(
                handle,
                "UPDATE LIC_PRODUTO SET VLR_UNT = ?, ITE_PERC_DESC = ?, MARCA = NULL, COD_GGREM = "
                "NULL WHERE ANO = 2024 AND PROCESSO = '1/2024' "
                "AND COD_MUNICIPIO = '4205407' AND RED_GESTORA = 3 AND CPF_CNPJ = "
                "'12345678000195' AND SEQ = ? AND COD_PRODUTO = ? AND "
                "COALESCE(ITE_SUB_ITEM, '') = ''",
                -1, &u, nullptr);
            if (!u) {
                std::fprintf(stderr, "%s\n", sqlite3_errmsg(handle));
                std::exit(1);
            }
            for (int i = 1; i <= itens; ++i) {
                const double preco = i % 89 + rodadaBase + 0.5;
                sqlite3_bind_double(u, 1, preco);
                sqlite3_bind_double(u, 2, DescontoDoPreco(preco, 10));
                sqlite3_bind_int(u, 3, i);
                sqlite3_bind_int(u, 4, 100000 + i);
                sqlite3_step(u);
                sqlite3_reset(u);
            }
            sqlite3_finalize(u);
            executa(handle, "COMMIT");
        },
        3);
    std::printf(
        "sheet import: %8.1f ms, %lld statements | C API update: %8.1f ms, %d statements | ratio %.2f\n",
        planilha, comandosPlanilha, atualizarBase, itens + 2, planilha / atualizarBase);
    std::printf("sheet write: CSV %8.1f ms | XLSX %8.1f ms (%lld KB)\n", meio(escreveCsv), meio(escreveXlsx),
                static_cast<long long>(bytesXlsx / 1024));
    std::printf(
        "sheet import (every price): CSV %8.1f ms | XLSX %8.1f ms, of which reading the file %.1f ms\n",
        planilha, meio(importaXlsx), meio(leXlsx));
    return 0;
}
