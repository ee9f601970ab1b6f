/*
 * Checks the proposal writer's output against stored reference files and against layout rules
 * taken from the raw bytes. A reference comparison first matches a plain view, where each value
 * line's hex is deciphered with the default key and converted from CP1252 to UTF-8, then the exact
 * bytes. Two parameter suites run the same checks for an item process and a lot process: one
 * checks the file rules, the other checks that another cipher seed changes only the value texts. A
 * third suite maps process settings and the sub-item to the optional elements each product gets.
 * The last tests cover the smallest possible file and the order of the progress callbacks.
 */
#include "PropostasExemplo.h"

#include "core/ChaveCifra.h"
#include "core/Cp1252.h"
#include "interchange/EscritorProposta.h"
#include "interchange/NavegacaoArquivo.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

// The reference files are this writer's own output, each line checked against the file layout
// when they were made. Beside each scrambled file lies its plain view (every value deciphered,
// in UTF-8), which is what a reviewer reads. After an intended change of the layout or of the
// examples, rewrite both with
//   OFERTIX_REGRAVA_REFERENCIAS=1 build/tests/test_interchange --gtest_filter='EscritorProposta*'
// and read the plain views' diff line by line before committing them.

namespace {

const QString kPasta = QStringLiteral(OFERTIX_TEST_DATA "/propostas/");

// A value line: indentation, name, value, the same name closing.
const QRegularExpression kLinhaValor(QStringLiteral(R"(^( *)<([A-Za-z_]+)>([0-9A-F]*)</\2>$)"));
// Any line that is not a value line must be one opening or closing tag alone.
const QRegularExpression kLinhaTag(QStringLiteral(R"(^ *</?[A-Za-z_]+>$)"));

QList<QByteArray> linhas(const QByteArray& arquivo) {
    QList<QByteArray> l = arquivo.split('\n');
    // Splitting a file that ends in a line break leaves one empty piece after it.
    l.removeLast(); // after the last line break
    for (QByteArray& linha : l)
        linha.chop(1); // its CR, checked by the file rules
    return l;
}

// Every value deciphered and shown in UTF-8; tags as they are.
QByteArray visaoPlana(const QByteArray& arquivo) {
    const FieldCipher cifra(kChaveCifraPadrao);
    QByteArray visao;
    for (const QByteArray& linha : linhas(arquivo)) {
        const auto m = kLinhaValor.match(QString::fromLatin1(linha));
        if (m.hasMatch()) {
            const QString plano = Cp1252::toUnicode(cifra.decifra(m.captured(3).toLatin1()))
                                      .replace("\r", "\\r")
                                      .replace("\n", "\\n");
            visao +=
                (m.captured(1) + '<' + m.captured(2) + '>' + plano + "</" + m.captured(2) + '>').toUtf8();
        } else {
            visao += linha;
        }
        visao += '\n';
    }
    return visao;
}

QByteArray le(const QString& caminho) {
    QFile f(caminho);
    // A missing file reads as empty, so a missing reference fails the comparison instead of
    // crashing the test.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void comparaComReferencia(const QByteArray& escrito, const QString& nome) {
    // In rewrite mode both files are written and nothing is compared, so such a run always passes.
    if (qEnvironmentVariableIsSet("OFERTIX_REGRAVA_REFERENCIAS")) {
        for (const auto& [arquivo, conteudo] :
             {std::pair{nome, escrito}, std::pair{nome + ".plano.txt", visaoPlana(escrito)}}) {
            QFile f(kPasta + arquivo);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(conteudo);
        }
        return;
    }
    // The readable view is compared first, so a change shows as decipherable text before the raw
    // bytes are compared.
    EXPECT_EQ(visaoPlana(escrito).toStdString(), le(kPasta + nome + ".plano.txt").toStdString());
    // Compared with == so a mismatch prints the file name rather than the raw scrambled bytes.
    EXPECT_TRUE(escrito == le(kPasta + nome)) << "differs from " << nome.toStdString();
}

// A fixed seed gives identical bytes on every run, which the reference comparison needs. An item
// process passes no lot values.
QByteArray escreveItens(int semente) {
    return EscreveProposta(PropostaItensEscrita(), {}, CifraFixa(semente));
}

QByteArray escreveLotes(int semente) {
    return EscreveProposta(PropostaLotesEscrita(), ValoresLotesEscrita(), CifraFixa(semente));
}

TEST(EscritorProposta, ItemProcessMatchesItsReference) {
    comparaComReferencia(escreveItens(11), "proposta_item.xml");
}

TEST(EscritorProposta, LotProcessMatchesItsReference) {
    comparaComReferencia(escreveLotes(11), "proposta_lote.xml");
}

// The name becomes the instance suffix; escreve writes the example with a given seed.
struct Escrita {
    const char* nome;
    QByteArray (*escreve)(int semente);
};

class EscritorPropostaArquivo : public ::testing::TestWithParam<Escrita> {};

TEST_P(EscritorPropostaArquivo, FollowsTheFileRules) {
    const QByteArray arquivo = GetParam().escreve(11);
    const QByteArray declaracao = R"(<?xml version="1.0" encoding="ISO-8859-1" ?>)"
                                  "\r\n";
    ASSERT_TRUE(arquivo.startsWith(declaracao));
    ASSERT_TRUE(arquivo.endsWith("</Licitacao>\r\n"));
    for (qsizetype i = 0; i < arquivo.size(); ++i) {
        const char c = arquivo[i];
        // Ciphered values are hex, so any byte at 0x80 or above means a value or tag escaped the
        // cipher or the encoding.
        ASSERT_TRUE(static_cast<unsigned char>(c) < 0x80) << "byte " << i;
        if (c == '\n') {
            // Together with the CR check below, line breaks must come only as CR LF pairs.
            ASSERT_TRUE(i > 0 && arquivo[i - 1] == '\r') << "LF without CR at " << i;
        }
        if (c == '\r') {
            ASSERT_TRUE(i + 1 < arquivo.size() && arquivo[i + 1] == '\n') << "CR without LF at " << i;
        }
    }
    // Every other line: one tag or one value element, value elements at six blanks per level.
    const QList<QByteArray> l = linhas(arquivo);
    for (qsizetype i = 1; i < l.size(); ++i) {
        const QString linha = QString::fromLatin1(l[i]);
        const auto valor = kLinhaValor.match(linha);
        if (valor.hasMatch()) {
            const qsizetype recuo = valor.capturedLength(1);
            EXPECT_TRUE(recuo == 6 || recuo == 12) << linha.toStdString();
            // An odd number of hex digits in a value fails.
            EXPECT_NE(valor.capturedLength(3) % 2, 1) << linha.toStdString();
        } else {
            EXPECT_TRUE(kLinhaTag.match(linha).hasMatch()) << linha.toStdString();
        }
    }
}

// The same example is written with seeds 11 and 140. Tag lines must be identical, and value lines
// must keep their indent, name and length.
TEST_P(EscritorPropostaArquivo, OtherSeedsChangeOnlyTheValueTexts) {
    const QList<QByteArray> a = linhas(GetParam().escreve(11));
    const QList<QByteArray> b = linhas(GetParam().escreve(140));
    ASSERT_EQ(a.size(), b.size());
    int valores = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const auto ma = kLinhaValor.match(QString::fromLatin1(a[i]));
        const auto mb = kLinhaValor.match(QString::fromLatin1(b[i]));
        ASSERT_EQ(ma.hasMatch(), mb.hasMatch()) << a[i].toStdString();
        if (!ma.hasMatch()) {
            EXPECT_EQ(a[i], b[i]);
            continue;
        }
        EXPECT_EQ(ma.captured(1), mb.captured(1));
        EXPECT_EQ(ma.captured(2), mb.captured(2));
        EXPECT_EQ(ma.capturedLength(3), mb.capturedLength(3)) << a[i].toStdString();
        // Empty values stay empty under both seeds; every non-empty one must change.
        if (ma.capturedLength(3) > 0) {
            EXPECT_NE(ma.captured(3), mb.captured(3)) << a[i].toStdString();
            ++valores;
        }
    }
    // Guards against a run where almost no values were compared.
    EXPECT_GT(valores, 40);
}

// The third argument names the instances "item" and "lote" instead of by index.
INSTANTIATE_TEST_SUITE_P(Processos, EscritorPropostaArquivo,
                         ::testing::Values(Escrita{"item", escreveItens}, Escrita{"lote", escreveLotes}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The optional elements of an item, by the process's settings and the item's sub-item.
struct Condicao {
    const char* nome;
    QString tipoLic;
    std::optional<int> maiorDesconto;
    std::optional<int> enviarVlrRef;
    std::optional<int> tpObj;
    QString subItem;
    QStringList esperados;
};

class EscritorPropostaCondicoes : public ::testing::TestWithParam<Condicao> {};

TEST_P(EscritorPropostaCondicoes, WritesTheOptionalItemElements) {
    const Condicao& c = GetParam();
    PropostaArmazenada p;
    p.cabecalho.tipoLic = c.tipoLic;
    p.cabecalho.licMaiorDesconto = c.maiorDesconto;
    p.cabecalho.enviarVlrRef = c.enviarVlrRef;
    p.cabecalho.licTpObj = c.tpObj;
    ItemArmazenado item;
    item.seq = 1;
    item.nroLote = 1;
    item.iteSubItem = c.subItem;
    p.itens = {item};
    std::vector<ValoresLoteArquivo> valores;
    // A lot process also needs its lot row and one lot-value entry, left default, for the writer
    // to have a lot to place the item in.
    if (c.tipoLic == "LOTE") {
        LoteArmazenado lote;
        lote.nroLote = 1;
        p.lotes = {lote};
        valores.resize(1);
    }
    const TXMLDocument doc = ParseArquivo(EscreveProposta(p, valores, CifraFixa(1)).toStdString());
    const TXMLNode* itens = doc->FindChild("Licitacao")->FindChild("DadosItens");
    // In a lot process the products sit one level deeper, under Lote.
    if (c.tipoLic == "LOTE")
        itens = itens->FindChild("Lote");
    const TXMLNode* produto = itens->FindChild("ProdutosLicitacao")->FindChild("Produto");
    QStringList nomes;
    for (size_t i = 0; i < produto->ChildCount(); ++i)
        nomes << QString::fromLatin1(produto->ChildAt(i)->Name());
    const QStringList fixos = {"Seq",           "CodigoProd",      "DescProd",    "DescProdDet",
                               "UnidadeMedida", "SiglaUnidMedida", "VlrUnitario", "QuantidadeTotal"};
    EXPECT_EQ(nomes, fixos + c.esperados + QStringList{"Solicitacoes"});
}

// From the table: ValorReferencia appears when references are sent or the largest discount is
// used. PercentualDesconto appears only in item processes with the largest discount. COD_GGREM
// appears with tpObj 6. Any non-empty sub-item adds CotaProd and IteSubItem. Empty flags behave as
// 0.
INSTANTIATE_TEST_SUITE_P(
    Itens, EscritorPropostaCondicoes,
    ::testing::Values(
        Condicao{"nothingOptional", "ITEM", 0, 0, 1, "", {}},
        Condicao{"emptyFlagsAreNo", "ITEM", std::nullopt, std::nullopt, std::nullopt, "", {}},
        Condicao{"referenceSent", "ITEM", 0, 1, 1, "", {"ValorReferencia"}},
        Condicao{"largestDiscount", "ITEM", 1, 0, 1, "", {"ValorReferencia", "PercentualDesconto"}},
        Condicao{"largestDiscountPerLot", "LOTE", 1, 0, 1, "", {"ValorReferencia"}},
        Condicao{"referenceSentPerLot", "LOTE", 0, 1, 1, "", {"ValorReferencia"}},
        Condicao{"ggrem", "ITEM", 0, 0, 6, "", {"COD_GGREM"}},
        Condicao{"subItem", "ITEM", 0, 0, 1, "A", {"CotaProd", "IteSubItem"}},
        Condicao{"subItemPerLot", "LOTE", 0, 0, 1, "B", {"CotaProd", "IteSubItem"}},
        Condicao{"allOfThem",
                 "ITEM",
                 1,
                 1,
                 6,
                 "01",
                 {"ValorReferencia", "PercentualDesconto", "COD_GGREM", "CotaProd", "IteSubItem"}}),
    [](const auto& info) { return std::string(info.param.nome); });

// The smallest proposal: the two header blocks, one empty item block and an empty brands pair;
// without a supplier row every supplier value is empty.
TEST(EscritorProposta, EmptyItemProcessWithoutSupplier) {
    PropostaArmazenada p;
    p.cabecalho.tipoLic = "ITEM";
    const QByteArray arquivo = EscreveProposta(p, {}, CifraFixa(1));
    const QList<QByteArray> l = linhas(arquivo);
    // 48 lines. The declaration and root opening come first, then the two header blocks of 18 and
    // 21 lines, then 4 item lines, 2 brand lines and the closing tag.
    ASSERT_EQ(l.size(), 1 + 1 + 18 + 21 + 4 + 2 + 1);
    // Indexes 3 to 18 are the supplier block's 16 value lines, between its opening tag at 2 and
    // closing tag at 19; all must be empty.
    for (qsizetype i = 3; i < 19; ++i) {
        const auto m = kLinhaValor.match(QString::fromLatin1(l[i]));
        EXPECT_TRUE(m.hasMatch() && m.captured(3).isEmpty()) << l[i].toStdString();
    }
    // 1 + 1 + 18 + 21 = 41, so mid(41) is the last seven lines. The brands pair is indented four
    // blanks, unlike DadosItens.
    EXPECT_EQ(l.mid(41), (QList<QByteArray>{"  <DadosItens>", "      <ProdutosLicitacao>",
                                            "      </ProdutosLicitacao>", "  </DadosItens>",
                                            "    <DadosMarcas>", "    </DadosMarcas>", "</Licitacao>"}));
}

TEST(EscritorProposta, ReportsProgressPerItemBlock) {
    std::vector<std::pair<int, int>> passos;
    EscreveProposta(PropostaLotesEscrita(), ValoresLotesEscrita(), CifraFixa(1),
                    [&](int feitos, int total) { passos.emplace_back(feitos, total); });
    // Each item block reports 0 done before its items and then one more after each item: 0, 1, 2
    // of 2 for each of the first two blocks. The final (0, 0) is a block with no items.
    EXPECT_EQ(passos,
              (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}, {0, 2}, {1, 2}, {2, 2}, {0, 0}}));
}

} // namespace
