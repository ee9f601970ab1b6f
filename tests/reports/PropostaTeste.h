#pragma once

#include "PdfExtraido.h"
#include "support/BancoTemporario.h"

#include "data/ChaveProposta.h"
#include "reports/CriaRelatorioProposta.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

// A proposal written row by row into a fresh database, as the import and the entry screen leave
// it: the supplier, the process, its lots, its items with their quantity rows and brands.

struct FornecedorTeste {
    QString cpfCnpj = QStringLiteral("12345678000195");
    QString nome = QStringLiteral("PAPELARIA BOA VISTA LTDA");
    int tipo = 2;
    QString tipoFornecedor = QStringLiteral("ME");
    QString endereco = QStringLiteral("RUA DAS FLORES, 120");
    QString bairro = QStringLiteral("CENTRO");
    QString cidade = QStringLiteral("BLUMENAU");
    QString fone = QStringLiteral("(47)3322-1100");
    int timbreSuperior = 0;
    int timbreInferior = 0;
    bool impAssinatura = true;
};

struct LoteTeste {
    int numero;
    QString descricao;
    std::optional<double> referencia;
    std::optional<int> tipoCota;
};

struct ItemTeste {
    int seq;
    QString produto;
    std::optional<double> preco;
    QList<double> quantidades = {1};
    double cota = 0;
    std::optional<int> tipoCota = 4;
    int lote = 0;
    QString subItem;
    QString unidade = QStringLiteral("UN");
    QStringList marcas;
    std::optional<double> referencia;
    std::optional<double> percDesc;
    QString ggrem;
    QString detalhe;
};

struct ProcessoTeste {
    ChaveProposta chave{2024, QStringLiteral("15/2024"), QStringLiteral("4205407"), 3,
                        QStringLiteral("12345678000195")};
    QString tipoLic = QStringLiteral("ITEM");
    QString exportado = QStringLiteral("S");
    int versao = 2;
    int diferenciada = 0;
    int maiorDesconto = 0;
    int enviaReferencia = 0;
    QString desGestora = QStringLiteral("PREFEITURA MUNICIPAL DE BLUMENAU");
    QString modalidade = QStringLiteral("PREGÃO PRESENCIAL");
    QString numLic = QStringLiteral("12/2024");
    QString julgamento = QStringLiteral("MENOR PREÇO");
    QString objeto = QStringLiteral("AQUISIÇÃO DE MATERIAL DE EXPEDIENTE");
    QList<LoteTeste> lotes;
    QList<ItemTeste> itens;
};

// Writes the supplier (when not there yet) and the process into the open database.
void GravaFornecedor(const FornecedorTeste& fornecedor);
void GravaProcesso(const ProcessoTeste& processo);
// PRODUTO_MARCA as an older installation may have left it, without its primary index, so that an
// item can have several brand rows.
void RemoveChaveMarcas();

// A test that writes a supplier and a process into a fresh database and prints the proposal as the
// report dialog does.
class RelatorioPropostaBase : public ::testing::Test {
protected:
    // Writes the supplier and the process, and prints it (null when the report has no pages).
    std::unique_ptr<PdfExtraido> imprime(bool detalhe = true, bool cotaPrincipal = true);
    // The report of the process as the database holds it now, loaded as the callers load it.
    std::unique_ptr<RelatorioProposta> criaRelatorio(bool detalhe = true, bool cotaPrincipal = true) const;
    // A priced (or unpriced) item with one quantity row.
    static ItemTeste item(int seq, const QString& produto, std::optional<double> preco, double qtde = 10);

    BancoTemporario banco;
    FornecedorTeste fornecedor;
    ProcessoTeste processo;
    std::unique_ptr<RelatorioProposta> relatorio;
    int paginas = -1;
};
