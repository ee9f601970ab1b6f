/*
 * Builds proposal files for tests: sample PropostaTeste values and their serialisation to bytes.
 * EscreveProposta drives Escritor to emit, in order, Fornecedor, DadosGerais, DadosItens (flat
 * products, or products inside each Lote) and DadosMarcas. Each line is indented with spaces,
 * encoded as CP1252 and ended with CRLF, and value texts are enciphered with FieldCipher under
 * kChaveCifraPadrao unless cifra is false.
 */
#include "support/ArquivoPropostaTeste.h"

#include "core/Cp1252.h"
#include "core/FieldCipher.h"
#include "core/XmlTexto.h"

#include <QFile>
#include <gtest/gtest.h>

// Replaces the first entry of that name in place, so the file order holds, and appends at the end
// otherwise.
void DefineCampo(PropostaTeste::Campos& campos, const QString& nome, const QString& valor) {
    for (auto& campo : campos) {
        if (campo.first == nome) {
            campo.second = valor;
            return;
        }
    }
    campos.append({nome, valor});
}

void RemoveCampo(PropostaTeste::Campos& campos, const QString& nome) {
    // Removes every entry with that name, not only the first.
    campos.removeIf([&](const auto& campo) { return campo.first == nome; });
}

// The descriptions derive from seq, and preco is written as given, so an empty text, a "0" or a
// comma decimal reaches the file unchanged.
PropostaTeste::Produto ProdutoExemplo(int seq, int codigo, const QString& preco) {
    PropostaTeste::Produto p;
    p.campos = {{"Seq", QString::number(seq)},
                {"CodigoProd", QString::number(codigo)},
                {"DescProd", "PRODUTO " + QString::number(seq)},
                {"DescProdDet", "DETALHE DO PRODUTO " + QString::number(seq)},
                {"UnidadeMedida", "UNIDADE"},
                {"SiglaUnidMedida", "UN"},
                {"VlrUnitario", preco},
                {"QuantidadeTotal", "3"}};
    // Two Solicitacao values per product, besides the product's own QuantidadeTotal of "3".
    p.quantidades = {"1", "2"};
    return p;
}

namespace {

// Shared by both samples, with tipo filling TipoInformacao. Documento carries the same document as
// the supplier's CPF_CNPJ, so a test that changes the supplier sets both.
PropostaTeste base(const QString& tipo) {
    PropostaTeste p;
    p.fornecedor = {{"CPF_CNPJ", "12345678000195"},
                    {"NOME", "COMÉRCIO EXEMPLO LTDA"},
                    {"NOMEFANTASIA", "EXEMPLO"},
                    {"ENDERECO", "RUA DAS FLORES, 10"},
                    {"COMPLEMENTO", "SALA 2"},
                    {"BAIRRO", "CENTRO"},
                    {"CEP", "88000000"},
                    {"CIDADE", "FLORIANÓPOLIS"},
                    {"RG_IE", "123456"},
                    {"FONE", "4833330000"},
                    {"EMAIL", "vendas@exemplo.com.br"},
                    {"TIPO", "2"},
                    {"SITE", "www.exemplo.com.br"},
                    {"TIPO_FORNECEDOR", "ME"},
                    {"TIMBRE_SUPERIOR", "30"},
                    {"TIMBRE_INFERIOR", "20"}};
    p.dadosGerais = {{"vAPP", "OFTX1.00.33"},
                     {"vAPPMin", "OFTX1.00.32"},
                     {"AnoProcesso", "2024"},
                     {"NumProcesso", "15/2024"},
                     {"NumLic", "7/2024"},
                     {"Municipio", "4205407"},
                     {"CodEntidade", "3"},
                     {"DesEntidade", "PREFEITURA MUNICIPAL DE SÃO JOSÉ"},
                     {"Modalidade", "PREGÃO"},
                     {"Julgamento", "MENOR PREÇO"},
                     {"TipoInformacao", tipo},
                     {"Objeto", "AQUISIÇÃO DE MATERIAL"},
                     {"Documento", "12345678000195"},
                     {"DataGeracao", "15/03/2024"},
                     {"LicDiferenciada", "1"},
                     {"TipoXML", "PROPOSTA"},
                     {"MaiorDesconto", "0"},
                     {"TipoObjeto", "6"},
                     {"EnviarValorReferencia", "1"}};
    return p;
}

} // namespace

PropostaTeste PropostaItensExemplo() {
    PropostaTeste p = base("ITEM");
    // Item 1 is priced "12,5" and gets a reference, a GGREM code, a quota and sub-item "A". Item 2
    // has an empty price.
    p.produtos = {ProdutoExemplo(1, 1001, "12,5"), ProdutoExemplo(2, 1002, "")};
    DefineCampo(p.produtos[0].campos, "ValorReferencia", "15");
    DefineCampo(p.produtos[0].campos, "COD_GGREM", "GG-1");
    DefineCampo(p.produtos[0].campos, "CotaProd", "25");
    DefineCampo(p.produtos[0].campos, "IteSubItem", "A");
    p.marcas = {{"1001", "1", {"ACME"}}};
    return p;
}

PropostaTeste PropostaLotesExemplo() {
    PropostaTeste p = base("LOTE");
    // Lot 1 holds two priced items, and lot 2 holds one item priced "0" with empty description and
    // reference. This sample has no brands.
    PropostaTeste::Lote l1{{{"NumLote", "1"},
                            {"DescLote", "37,5"},
                            {"ValorReferenciaLote", "40"},
                            {"DescontoLote", ""},
                            {"TipoCotaLote", "1"}},
                           {ProdutoExemplo(1, 2001, "5"), ProdutoExemplo(2, 2002, "7,5")}};
    PropostaTeste::Lote l2{{{"NumLote", "2"},
                            {"DescLote", ""},
                            {"ValorReferenciaLote", ""},
                            {"DescontoLote", ""},
                            {"TipoCotaLote", "2"}},
                           {ProdutoExemplo(3, 2003, "0")}};
    p.lotes = {l1, l2};
    return p;
}

namespace {

class Escritor {
public:
    explicit Escritor(bool cifra) {
        // cifra_ is set only when cifra is true, so valor writes plain bytes otherwise.
        if (cifra)
            cifra_.emplace(kChaveCifraPadrao);
    }

    void linha(int recuo, const QString& texto) {
        saida_ += QByteArray(recuo, ' ') + Cp1252::fromUnicode(texto) + "\r\n";
    }
    void abre(int recuo, const QString& nome) { linha(recuo, "<" + nome + ">"); }
    void fecha(int recuo, const QString& nome) { linha(recuo, "</" + nome + ">"); }
    void valor(int recuo, const QString& nome, const QString& texto) {
        const QByteArray bytes = Cp1252::fromUnicode(texto);
        const QByteArray v = cifra_ ? cifra_->cifra(bytes) : bytes;
        // XmlValueLine takes recuo / 6, not the space count, so 6 and 9 both give 1 and 12 gives
        // 2, while the tags from abre and fecha use the raw count.
        saida_ += XmlValueLine(nome.toLatin1(), v, recuo / 6) + "\r\n";
    }
    void campos(int recuo, const PropostaTeste::Campos& lista) {
        for (const auto& c : lista)
            valor(recuo, c.first, c.second);
    }
    // Each product's Solicitacao holds its own QuantidadeTotal value, inside ProdutosLicitacao at
    // six spaces.
    void produtos(const QList<PropostaTeste::Produto>& lista) {
        abre(6, "ProdutosLicitacao");
        for (const auto& p : lista) {
            abre(9, "Produto");
            campos(12, p.campos);
            abre(12, "Solicitacoes");
            for (const QString& q : p.quantidades) {
                abre(12, "Solicitacao");
                valor(12, "QuantidadeTotal", q);
                fecha(12, "Solicitacao");
            }
            fecha(12, "Solicitacoes");
            fecha(9, "Produto");
        }
        fecha(6, "ProdutosLicitacao");
    }
    // Public so EscreveProposta can return the bytes it gathered.
    QByteArray saida_;

private:
    std::optional<FieldCipher> cifra_;
};

} // namespace

QByteArray EscreveProposta(const PropostaTeste& p, bool cifra) {
    Escritor e(cifra);
    e.linha(0, R"(<?xml version="1.0" encoding="ISO-8859-1" ?>)");
    e.abre(0, "Licitacao");
    e.abre(2, "Fornecedor");
    e.campos(6, p.fornecedor);
    e.fecha(2, "Fornecedor");
    e.abre(2, "DadosGerais");
    e.campos(6, p.dadosGerais);
    e.fecha(2, "DadosGerais");
    e.abre(2, "DadosItens");
    // With any lot present, p.produtos is ignored and each lot writes its own products.
    if (p.lotes.isEmpty()) {
        e.produtos(p.produtos);
    } else {
        for (const auto& l : p.lotes) {
            e.abre(4, "Lote");
            e.campos(6, l.campos);
            e.produtos(l.produtos);
            e.fecha(4, "Lote");
        }
    }
    e.fecha(2, "DadosItens");
    e.abre(4, "DadosMarcas");
    for (const auto& m : p.marcas) {
        e.abre(6, "Produtos");
        e.valor(6, "CodigoProd", m.codigoProd);
        e.valor(6, "SeqProd", m.seqProd);
        e.abre(8, "ProdutosMarcas");
        for (const QString& marca : m.marcas) {
            e.abre(10, "Marcas");
            e.valor(12, "DescMarca", marca);
            e.fecha(10, "Marcas");
        }
        e.fecha(8, "ProdutosMarcas");
        e.fecha(6, "Produtos");
    }
    e.fecha(4, "DadosMarcas");
    e.fecha(0, "Licitacao");
    return e.saida_;
}

// ASSERT_TRUE returns from this void function on failure, and the QFile destructor closes the
// file, so the bytes are written by the time it returns.
void GravaArquivo(const QString& caminho, const QByteArray& conteudo) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}
