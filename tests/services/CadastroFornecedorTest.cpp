/*
 * Tests the supplier register against a temporary database. The tests cover the order of refusals
 * on save, the 150 mm limit on letterhead margins, repeated documents, document changes while
 * proposals use them, deletion after confirmation, and how a typed name resolves to one registered
 * supplier. The helpers build a legal or a natural person, insert a row keyed by a document into a
 * proposal table, and count a table's rows.
 */
#include "services/CadastroFornecedor.h"

#include "core/Erro.h"
#include "support/BancoTemporario.h"
#include "support/ScriptedPrompter.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// A legal person with the given CNPJ and tipoFornecedor "ME"; every other field keeps the defaults
// from novo().
Fornecedor juridica(const QString& cnpj, const QString& nome = "ACME COMERCIO") {
    Fornecedor f = CadastroFornecedor::novo();
    f.cpfCnpj = cnpj;
    f.nome = nome;
    f.tipoFornecedor = "ME";
    return f;
}

// The name has accents and an apostrophe; SavesValidDocumentsIncludingAlphanumericCnpj reads it
// back unchanged after saving.
Fornecedor fisica(const QString& cpf) {
    Fornecedor f = CadastroFornecedor::novo();
    f.tipo = kPessoaFisica;
    f.cpfCnpj = cpf;
    f.nome = "JOSÉ D'ÁVILA";
    return f;
}

// LICITACAO has no product columns, so it gets its own insert. The other tables also take
// COD_PRODUTO 7 and SEQ 1 under the same year, process, municipality and managing unit.
void insere(QSqlDatabase db, const QString& tabela, const QString& documento) {
    QSqlQuery q(db);
    if (tabela == "LICITACAO")
        q.prepare("INSERT INTO LICITACAO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ) "
                  "VALUES (2026, '12/2026', '4300100', 1, :DOC)");
    else
        q.prepare(QStringLiteral("INSERT INTO %1 (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
                                 "COD_PRODUTO, SEQ) VALUES (2026, '12/2026', '4300100', 1, :DOC, 7, 1)")
                      .arg(tabela));
    q.bindValue(":DOC", documento);
    ASSERT_TRUE(q.exec()) << tabela.toStdString();
}

// When the query fails, next() finds no row and value(0) converts to 0, so the count reads as 0.
int conta(QSqlDatabase db, const QString& tabela) {
    QSqlQuery q(db);
    q.exec("SELECT COUNT(*) FROM " + tabela);
    q.next();
    return q.value(0).toInt();
}

} // namespace

// Each test gets its own temporary database. cadastro is declared after banco, so it is built from
// an already open connection.
class CadastroFornecedorTest : public ::testing::Test {
protected:
    BancoTemporario banco;
    CadastroFornecedor cadastro{banco.db()};
};

TEST_F(CadastroFornecedorTest, NewSupplierDefaultsToLegalPersonWithoutMarginsOrSignature) {
    Fornecedor f = CadastroFornecedor::novo();
    EXPECT_EQ(f.tipo, kPessoaJuridica);
    EXPECT_EQ(f.timbreSuperior, 0);
    EXPECT_EQ(f.timbreInferior, 0);
    EXPECT_FALSE(f.impAssinatura);
}

TEST_F(CadastroFornecedorTest, SaveChecksRefuseInTheirOrder) {
    struct Caso {
        const char* nome;
        Fornecedor f;
        const char* texto;
        bool aviso;
        CampoFornecedor foco;
    };
    Fornecedor margem = juridica("11222333000181");
    margem.timbreInferior = -1;
    Fornecedor semNatureza = juridica("11222333000181");
    semNatureza.tipo = 0;
    Fornecedor semNome = juridica("11222333000181", "");
    Fornecedor cpfCurto = fisica("1234567890");
    // The document checks come first and name no focus field (Nenhum). A ten-digit CPF is refused
    // by the check digits, not as empty. Every other case carries a valid document, so only its
    // own field is wrong.
    const Caso casos[] = {
        {"invalid CNPJ", juridica("11222333000180"), "O documento informado é inválido!", false,
         CampoFornecedor::Nenhum},
        {"invalid CPF", fisica("12345678908"), "O documento informado é inválido!", false,
         CampoFornecedor::Nenhum},
        {"repeated digits", fisica("11111111111"), "O documento informado é inválido!", false,
         CampoFornecedor::Nenhum},
        {"ten-digit CPF fails the check digits first", cpfCurto, "O documento informado é inválido!", false,
         CampoFornecedor::Nenhum},
        {"negative margin", margem, "O valor digitado é inválido!", false, CampoFornecedor::TimbreSuperior},
        {"empty CNPJ", juridica(""), "CNPJ Inválido!", false, CampoFornecedor::Documento},
        {"empty CPF", fisica(""), "CPF Inválido!", false, CampoFornecedor::Documento},
        {"no natureza", semNatureza, "Selecione a Natureza!", false, CampoFornecedor::Natureza},
        {"no name", semNome, "Preencha o nome.", false, CampoFornecedor::Nome},
    };
    for (const Caso& c : casos) {
        // std::nullopt as the old document makes this an insert rather than a change.
        auto recusa = cadastro.grava(c.f, std::nullopt);
        ASSERT_TRUE(recusa) << c.nome;
        EXPECT_EQ(recusa->texto, QString::fromUtf8(c.texto)) << c.nome;
        EXPECT_EQ(recusa->aviso, c.aviso) << c.nome;
        EXPECT_EQ(recusa->foco, c.foco) << c.nome;
    }
    // No refused case may have written a row.
    EXPECT_EQ(conta(banco.db(), "FORNECEDOR"), 0);
}

// Margins that together pass 150 mm would leave the page too short for the proposal's header
// and footer: they are refused, on insert and on change, and nothing is written.
TEST_F(CadastroFornecedorTest, LetterheadMarginsTogetherUpTo150mm) {
    const QString excesso =
        QString::fromUtf8("As margens do papel timbrado (superior + inferior) não podem passar de 150 mm.");
    struct Caso {
        int superior, inferior;
        QString recusa; // empty: saved
    } casos[] = {
        {150, 0, ""},
        {0, 150, ""},
        {75, 75, ""},
        {151, 0, excesso},
        {100, 51, excesso},
        {250, 0, excesso},
        {0, 9999, excesso},
        // The negative value is told first, as before.
        {-1, 200, QString::fromUtf8("O valor digitado é inválido!")},
    };
    for (const Caso& c : casos) {
        const std::string nome = std::to_string(c.superior) + "+" + std::to_string(c.inferior);
        Fornecedor f = juridica("11222333000181");
        f.timbreSuperior = c.superior;
        f.timbreInferior = c.inferior;
        // Each margin pair runs twice: once as an insert, and once as a change of a supplier first
        // saved with zero margins.
        for (const std::optional<QString>& antigo :
             {std::optional<QString>(), std::optional<QString>("11222333000181")}) {
            if (antigo) {
                ASSERT_FALSE(cadastro.grava(juridica("11222333000181"), std::nullopt)) << nome;
            }
            const auto recusa = cadastro.grava(f, antigo);
            if (c.recusa.isEmpty()) {
                // The message is streamed only when the expectation fails, that is, when recusa
                // holds a value, so the dereference is reached only then.
                EXPECT_FALSE(recusa) << nome << " " << recusa->texto.toStdString();
                EXPECT_EQ(cadastro.busca("11222333000181")->timbreSuperior, c.superior) << nome;
            } else {
                ASSERT_TRUE(recusa) << nome;
                EXPECT_EQ(recusa->texto, c.recusa) << nome;
                EXPECT_FALSE(recusa->aviso) << nome;
                EXPECT_EQ(recusa->foco, CampoFornecedor::TimbreSuperior) << nome;
                // After a refused insert the table stays empty; after a refused change it keeps
                // the earlier row, with its superior margin still 0.
                EXPECT_EQ(conta(banco.db(), "FORNECEDOR"), antigo ? 1 : 0) << nome;
                if (antigo) {
                    EXPECT_EQ(cadastro.busca("11222333000181")->timbreSuperior, 0) << nome;
                }
            }
            // Empties the table so that the next pass can insert the same document again.
            QSqlQuery(banco.db()).exec("DELETE FROM FORNECEDOR");
        }
    }
}

// 12ABC34501DE35 is accepted as a CNPJ with letters, and lista returns all three saved suppliers.
TEST_F(CadastroFornecedorTest, SavesValidDocumentsIncludingAlphanumericCnpj) {
    EXPECT_FALSE(cadastro.grava(fisica("12345678909"), std::nullopt));
    EXPECT_FALSE(cadastro.grava(juridica("11222333000181"), std::nullopt));
    EXPECT_FALSE(cadastro.grava(juridica("12ABC34501DE35"), std::nullopt));
    auto f = cadastro.busca("12345678909");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->nome, QString::fromUtf8("JOSÉ D'ÁVILA"));
    EXPECT_EQ(cadastro.lista().size(), 3);
}

TEST_F(CadastroFornecedorTest, RepeatedDocumentIsRefusedOnlyWhenInserting) {
    ASSERT_FALSE(cadastro.grava(juridica("11222333000181"), std::nullopt));
    auto recusa = cadastro.grava(juridica("11222333000181", "OUTRA"), std::nullopt);
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->texto, QString::fromUtf8("Este número de documento já esta cadastrado."));
    EXPECT_TRUE(recusa->aviso);
    // Passing the same number as the old document makes this a change of that supplier, so the
    // repeat is allowed and the name is updated.
    EXPECT_FALSE(cadastro.grava(juridica("11222333000181", "OUTRA"), QString("11222333000181")));
    EXPECT_EQ(cadastro.busca("11222333000181")->nome, "OUTRA");
}

TEST_F(CadastroFornecedorTest, DocumentChangeIsRefusedWhileProposalsUseIt) {
    ASSERT_FALSE(cadastro.grava(juridica("11222333000181"), std::nullopt));
    insere(banco.db(), "LICITACAO", "11222333000181");
    // A LICITACAO row under the old document blocks the change, and the refusal comes as a
    // warning.
    auto recusa = cadastro.grava(juridica("12ABC34501DE35"), QString("11222333000181"));
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->texto, QString::fromUtf8("Não é possível alterar o número do documento."));
    EXPECT_TRUE(recusa->aviso);
}

TEST_F(CadastroFornecedorTest, DocumentChangeWithoutProposalsIsSaved) {
    ASSERT_FALSE(cadastro.grava(juridica("11222333000181"), std::nullopt));
    // With no proposal rows, the change replaces the old document, so only the new number can be
    // found.
    EXPECT_FALSE(cadastro.grava(juridica("12ABC34501DE35"), QString("11222333000181")));
    EXPECT_FALSE(cadastro.busca("11222333000181"));
    EXPECT_TRUE(cadastro.busca("12ABC34501DE35"));
}

TEST_F(CadastroFornecedorTest, ForeignCharacterInDocumentRaisesTheConversionError) {
    // A letter in a CPF makes grava throw Erro instead of returning a refusal, unlike the
    // alphanumeric CNPJ above.
    EXPECT_THROW(cadastro.grava(fisica("1234567890X"), std::nullopt), Erro);
}

TEST_F(CadastroFornecedorTest, DeleteAsksAndRemovesTheSupplierWithItsProposals) {
    ASSERT_FALSE(cadastro.grava(juridica("11222333000181"), std::nullopt));
    ASSERT_FALSE(cadastro.grava(fisica("12345678909"), std::nullopt));
    // LICITACAO uses the insert without product columns; LIC_PRODUTO and PRODUTO_MARCA use the one
    // with COD_PRODUTO and SEQ.
    for (const char* t : {"LICITACAO"})
        insere(banco.db(), t, "11222333000181");
    for (const char* t : {"LIC_PRODUTO", "PRODUTO_MARCA"})
        insere(banco.db(), t, "11222333000181");

    ScriptedPrompter nao;
    nao.answer({false});
    // Answering no throws OperacaoAbortada and deletes nothing, so both suppliers remain.
    EXPECT_THROW(cadastro.exclui("11222333000181", nao), OperacaoAbortada);
    EXPECT_EQ(conta(banco.db(), "FORNECEDOR"), 2);

    ScriptedPrompter sim;
    sim.answer({true});
    // Answering yes gives an empty result, shows a single question and deletes the supplier's rows
    // from all three proposal tables; the natural person stays.
    EXPECT_FALSE(cadastro.exclui("11222333000181", sim));
    EXPECT_EQ(sim.texts(),
              QStringList{QString::fromUtf8("As propostas referentes a esta empresa também serão excluídas. "
                                            "Deseja realmente excluir ?")});
    EXPECT_EQ(conta(banco.db(), "FORNECEDOR"), 1);
    for (const char* t : {"LICITACAO", "LIC_PRODUTO", "PRODUTO_MARCA"})
        EXPECT_EQ(conta(banco.db(), t), 0) << t;
}

// A name typed in another case or without its accents stands for the one supplier it names.
TEST_F(CadastroFornecedorTest, NameTypedInAnotherCaseStandsForTheRegisteredOne) {
    ASSERT_FALSE(cadastro.grava(juridica("11222333000181", "COMERCIAL SÃO JOÃO LTDA"), std::nullopt));
    ASSERT_FALSE(cadastro.grava(fisica("12345678909"), std::nullopt)); // JOSÉ D'ÁVILA
    ASSERT_FALSE(cadastro.grava(juridica("11444777000161", "Acme"), std::nullopt));
    ASSERT_FALSE(cadastro.grava(juridica("12ABC34501DE35", "ACME"), std::nullopt));
    struct Caso {
        const char* digitado;
        const char* nome;
    } casos[] = {
        {"comercial são joão ltda", "COMERCIAL SÃO JOÃO LTDA"},
        {"Comercial Sao Joao Ltda ", "COMERCIAL SÃO JOÃO LTDA"},
        {"jose d'avila", "JOSÉ D'ÁVILA"},
        {"Acme", "Acme"},           // registered as typed
        {"acme", "acme"},           // two suppliers match: none is chosen
        {"comercial", "comercial"}, // a part of a name names nobody
        {"", ""},
    };
    // Case, accents and a trailing space are ignored. When a name matches two suppliers, or is
    // partial or empty, the typed text comes back unchanged.
    for (const Caso& c : casos)
        EXPECT_EQ(cadastro.nomeIndicado(QString::fromUtf8(c.digitado)), QString::fromUtf8(c.nome))
            << c.digitado;
}
