/*
 * Writes a readjustment answer for a two-lot example and checks it two ways. Each value line is
 * deciphered with the default key into a plain line compared with the expected layout, and the raw
 * bytes are compared with a stored reference. A cipher whose seed function returns 90 makes the
 * bytes repeat across runs. A seed function that counts up shows that two writes differ only in
 * their scrambled texts. The progress callback is checked to count each lot's lines.
 */
#include "interchange/EscritorReadequacao.h"
#include "core/ChaveCifra.h"
#include "core/Cp1252.h"
#include "core/FieldCipher.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

// The reference answer is this writer's own output with the cipher's seed fixed, checked line by
// line against the plain view below when it was made. After an intended change rewrite it with
//   OFERTIX_REGRAVA_REFERENCIAS=1 build/tests/test_interchange --gtest_filter='EscritorReadequacao*'

namespace {

const QString kReferencia = QStringLiteral(OFERTIX_TEST_DATA "/readequacao/resposta_dois_lotes.xml");
// Captures indentation, element name and hex value; the closing name must repeat the opening one.
const QRegularExpression kLinhaValor(QStringLiteral(R"(^( *)<([A-Za-z_]+)>([0-9A-F]*)</\2>$)"));

// Lot 1 has a description, given as money 1500, a value of 1234.5 and two lines. Lot 3 has no
// description, a value of 10 and a line without a unit price. Each product code is 1000 plus its
// sequence.
RespostaReadequacao exemplo() {
    RespostaReadequacao r;
    r.cabecalho.chave = {2024, "15/2024", "4205407", 3, "12345678000195"};
    r.cabecalho.numLic = "7/2024";
    r.cabecalho.desGestora = "PREFEITURA DE SÃO JOSÉ";
    r.fornecedor = Fornecedor();
    r.fornecedor->cpfCnpj = "12345678000195";
    // The & and the accented letters travel inside hex values, so the plain view shows them
    // unescaped.
    r.fornecedor->nome = "FORNECEDOR & CIA";
    auto linha = [](int lote, int seq, const char* desc, std::optional<double> vlrUnit, double qtde) {
        return LinhaReadequacao{lote, seq, 1000 + seq, desc, qtde, vlrUnit};
    };
    r.lotes.push_back({1,
                       Dinheiro::deDouble(1500),
                       1234.5,
                       {linha(1, 1, "CIMENTO", 100, 10), linha(1, 2, "AREIA", 46.9, 5)}});
    r.lotes.push_back(
        {3, std::nullopt, 10, {linha(3, 5, "TINTA", 2.5, 4), linha(3, 6, "PINCEL", std::nullopt, 1)}});
    return r;
}

// Every value deciphered, in UTF-8.
QStringList visaoPlana(const QByteArray& arquivo) {
    const FieldCipher cifra(kChaveCifraPadrao);
    QStringList visao;
    QList<QByteArray> linhas = arquivo.split('\n');
    linhas.removeLast();
    for (QByteArray linha : linhas) {
        // Every line must end in CR before its LF; the chop below relies on it.
        EXPECT_TRUE(linha.endsWith('\r'));
        linha.chop(1);
        const auto m = kLinhaValor.match(QString::fromLatin1(linha));
        visao << (m.hasMatch() ? m.captured(1) + '<' + m.captured(2) + '>' +
                                     Cp1252::toUnicode(cifra.decifra(m.captured(3).toLatin1())) + "</" +
                                     m.captured(2) + '>'
                               : QString::fromLatin1(linha));
    }
    return visao;
}

} // namespace

TEST(EscritorReadequacao, WritesTheAnswerLayout) {
    const FieldCipher cifra(kChaveCifraPadrao, [] { return 90; });
    const QByteArray arquivo = EscreveRespostaReadequacao(exemplo(), cifra);
    // ValorRadequaLote always has four decimals after a comma: 1234.5 becomes 1234,5000 and 10
    // becomes 10,0000. Unit prices keep only the digits they need (100, 46,9), and a missing price
    // or description is an empty element. Products sit at nine blanks and their values at twelve.
    const QStringList esperado = {
        R"(<?xml version="1.0" encoding="ISO-8859-1" ?>)",
        "<ReadequaValorLote>",
        "  <Fornecedor>",
        "      <CPF_CNPJ>12345678000195</CPF_CNPJ>",
        "      <NOME>FORNECEDOR & CIA</NOME>",
        "  </Fornecedor>",
        "  <DadosGerais>",
        "      <vAPP>OFTX1.00.33</vAPP>",
        "      <vAPPMin>OFTX1.00.32</vAPPMin>",
        "      <AnoProcesso>2024</AnoProcesso>",
        "      <NumProcesso>15/2024</NumProcesso>",
        "      <NumLic>7/2024</NumLic>",
        "      <Municipio>4205407</Municipio>",
        "      <CodEntidade>3</CodEntidade>",
        "      <DesEntidade>PREFEITURA DE SÃO JOSÉ</DesEntidade>",
        "  </DadosGerais>",
        "  <DadosItens>",
        "    <Lote>",
        "      <NumLote>1</NumLote>",
        "      <DescLote>1500</DescLote>",
        "      <ValorRadequaLote>1234,5000</ValorRadequaLote>",
        "      <ProdutosLote>",
        "         <Produto>",
        "            <Seq>1</Seq>",
        "            <CodigoProd>1001</CodigoProd>",
        "            <DescProd>CIMENTO</DescProd>",
        "            <VlrUnitario>100</VlrUnitario>",
        "            <QuantidadeTotal>10</QuantidadeTotal>",
        "         </Produto>",
        "         <Produto>",
        "            <Seq>2</Seq>",
        "            <CodigoProd>1002</CodigoProd>",
        "            <DescProd>AREIA</DescProd>",
        "            <VlrUnitario>46,9</VlrUnitario>",
        "            <QuantidadeTotal>5</QuantidadeTotal>",
        "         </Produto>",
        "      </ProdutosLote>",
        "    </Lote>",
        "    <Lote>",
        "      <NumLote>3</NumLote>",
        "      <DescLote></DescLote>",
        "      <ValorRadequaLote>10,0000</ValorRadequaLote>",
        "      <ProdutosLote>",
        "         <Produto>",
        "            <Seq>5</Seq>",
        "            <CodigoProd>1005</CodigoProd>",
        "            <DescProd>TINTA</DescProd>",
        "            <VlrUnitario>2,5</VlrUnitario>",
        "            <QuantidadeTotal>4</QuantidadeTotal>",
        "         </Produto>",
        "         <Produto>",
        "            <Seq>6</Seq>",
        "            <CodigoProd>1006</CodigoProd>",
        "            <DescProd>PINCEL</DescProd>",
        "            <VlrUnitario></VlrUnitario>",
        "            <QuantidadeTotal>1</QuantidadeTotal>",
        "         </Produto>",
        "      </ProdutosLote>",
        "    </Lote>",
        "  </DadosItens>",
        "</ReadequaValorLote>",
    };
    EXPECT_EQ(visaoPlana(arquivo), esperado);

    // The reference is rewritten before it is read, so in rewrite mode the comparison below passes
    // by construction.
    if (qEnvironmentVariableIsSet("OFERTIX_REGRAVA_REFERENCIAS")) {
        QFile f(kReferencia);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(arquivo);
    }
    QFile referencia(kReferencia);
    ASSERT_TRUE(referencia.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo, referencia.readAll());
}

TEST(EscritorReadequacao, TwoAnswersDifferOnlyInTheirScrambledValues) {
    int semente = 0;
    // The seed function counts up on each call, so the second write never reuses the first one's
    // seeds.
    const FieldCipher cifra(kChaveCifraPadrao, [&] { return ++semente; });
    const QByteArray a = EscreveRespostaReadequacao(exemplo(), cifra);
    const QByteArray b = EscreveRespostaReadequacao(exemplo(), cifra);
    EXPECT_NE(a, b);
    EXPECT_EQ(visaoPlana(a), visaoPlana(b));
}

TEST(EscritorReadequacao, ProgressCountsEachLotsLines) {
    const FieldCipher cifra(kChaveCifraPadrao, [] { return 90; });
    QStringList eventos;
    EscreveRespostaReadequacao(exemplo(), cifra, [&](int feitos, int total) {
        eventos << QStringLiteral("%1/%2").arg(feitos).arg(total);
    });
    // Each lot reports 0 of its two lines before the first line and then one step per line.
    EXPECT_EQ(eventos, QStringList({"0/2", "1/2", "2/2", "0/2", "1/2", "2/2"}));
}
