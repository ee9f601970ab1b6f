/*
 * Builds the fixed proposals, lot values and cipher that the writer's tests feed in. Both
 * proposals start from one supplier and one header and differ in tipoLic, date, flags and items.
 * item fills the fields every item needs. CifraFixa gives a FieldCipher with the built-in key and
 * a deterministic seed generator, so repeated runs see the same seeds.
 */
#include "PropostasExemplo.h"

#include "core/ChaveCifra.h"

namespace {

// This CNPJ is repeated in the header key set by cabecalhoExemplo; PropostaLotesEscrita overwrites
// both with a CPF.
Fornecedor fornecedorExemplo() {
    Fornecedor f;
    f.cpfCnpj = "12345678000195";
    f.nome = "COMÉRCIO EXEMPLO LTDA";
    f.nomeFantasia = "EXEMPLO & CIA";
    f.endereco = "RUA DAS FLORES, 10";
    f.complemento = "";
    f.bairro = "CENTRO";
    f.cep = "88000-000";
    f.cidade = "FLORIANÓPOLIS";
    f.rgIe = "123456";
    f.fone = "(48) 3333-0000";
    f.email = "vendas@exemplo.com.br";
    f.tipo = 2;
    f.obs = "não vai para o arquivo";
    f.site = "www.exemplo.com.br";
    f.tipoFornecedor = "ME";
    f.timbreSuperior = 30;
    f.timbreInferior = 20;
    return f;
}

CabecalhoProposta cabecalhoExemplo(const QString& tipoLic) {
    CabecalhoProposta h;
    h.chave = {2024, "15/2024", "4205407", 3, "12345678000195"};
    h.numLic = "7/2024";
    h.desGestora = "PREFEITURA MUNICIPAL DE SÃO JOSÉ";
    h.modalidade = "PREGÃO ELETRÔNICO";
    h.tipoJulgamento = "MAIOR DESCONTO";
    h.tipoLic = tipoLic;
    // The object text carries angle brackets, accents and a CRLF for the writer to handle.
    h.objetoLic = "AQUISIÇÃO DE MATERIAL <DE> EXPEDIENTE\r\nE LIMPEZA";
    h.dataGeracao = QDate(2024, 3, 5);
    h.versaoGeracao = 4;
    h.exportado = "N";
    h.licMaiorDesconto = 1;
    return h;
}

// Descriptions are numbered by seq, so sub-items sharing a seq share them unless overwritten;
// vlrUnt stays unset when preco is empty, while qtde is stored as given.
ItemArmazenado item(int seq, qint64 codigo, std::optional<double> preco, std::optional<double> qtde) {
    ItemArmazenado i;
    i.seq = seq;
    i.codProduto = codigo;
    i.descProduto = "PRODUTO " + QString::number(seq);
    i.detProduto = "DETALHE DO PRODUTO " + QString::number(seq);
    i.undDesc = "UNIDADE";
    i.undSigla = "UN";
    if (preco)
        i.vlrUnt = Dinheiro::deDouble(*preco);
    i.qtde = qtde;
    return i;
}

} // namespace

PropostaArmazenada PropostaItensEscrita() {
    PropostaArmazenada p;
    p.cabecalho = cabecalhoExemplo("ITEM");
    p.cabecalho.licSDifer = 1;
    p.cabecalho.licTpObj = 6;
    p.cabecalho.enviarVlrRef = 0;
    p.fornecedor = fornecedorExemplo();

    // The second values of the quantidades pairs add up to qtde, here 10 + 20 = 30; the same holds
    // for every item below.
    ItemArmazenado a = item(1, 1001, 12.5, 30);
    a.descProduto = "CANETA ESFEROGRÁFICA AZUL";
    a.detProduto = "Corpo transparente,\r\nponta média 1,0 mm";
    a.ipVlrRef = 15;
    a.itePercDesc = 16.6667;
    a.codGgrem = "GG-1";
    a.marca = "ACME";
    a.quantidades = {{1, 10}, {2, 20}};

    // Sub-items share their item's quantity rows.
    ItemArmazenado b = item(2, 1002, std::nullopt, 7.5);
    b.iteSubItem = "A";
    b.cotaProduto = 25;
    b.ipVlrRef = 0.35;
    b.quantidades = {{1, 7.5}};
    ItemArmazenado c = item(2, 1002, 0.1234, 7.5);
    c.iteSubItem = "B";
    c.itePercDesc = 0;
    c.codGgrem = "GG-2";
    c.quantidades = {{1, 7.5}};

    ItemArmazenado d = item(3, 1003, 1234567.89, std::nullopt);
    d.undDesc = "";
    d.undSigla = "";

    p.itens = {a, b, c, d};
    // Item 1002 has two brand rows, and item 1003 an empty brand.
    p.marcas = {{1001, 1, "ACME"}, {1002, 2, "MARCA Ç"}, {1002, 2, "OUTRA"}, {1003, 3, ""}};
    return p;
}

PropostaArmazenada PropostaLotesEscrita() {
    PropostaArmazenada p;
    p.cabecalho = cabecalhoExemplo("LOTE");
    p.cabecalho.dataGeracao = QDate(2025, 11, 28);
    p.cabecalho.licSDifer = 0;
    p.cabecalho.licTpObj = 2;
    p.cabecalho.enviarVlrRef = 1;
    p.fornecedor = fornecedorExemplo();
    p.fornecedor->tipo = 1;
    p.fornecedor->cpfCnpj = "12345678909";
    p.cabecalho.chave.cpfCnpj = "12345678909";

    p.lotes = {{1, "LOTE DE PAPEL", 40, std::nullopt, 1, std::nullopt, std::nullopt},
               {2, "LOTE DE TINTA", std::nullopt, std::nullopt, 2, std::nullopt, std::nullopt},
               {3, "LOTE VAZIO", 100, std::nullopt, std::nullopt, std::nullopt, std::nullopt}};

    // Lot items keep discounts of their own in the table, but the file has no place for them.
    ItemArmazenado a = item(1, 2001, 5, 3);
    a.nroLote = 1;
    a.ipVlrRef = 6;
    a.itePercDesc = 10;
    a.quantidades = {{1, 1}, {2, 2}};
    ItemArmazenado b = item(2, 2002, 7.5, 3);
    b.nroLote = 1;
    b.ipVlrRef = 8;
    b.quantidades = {{1, 3}};
    ItemArmazenado c = item(3, 2003, std::nullopt, 12);
    c.nroLote = 2;
    c.iteSubItem = "A";
    c.cotaProduto = 30;
    c.quantidades = {{1, 12}};
    ItemArmazenado d = item(4, 2004, 2.25, 0.5);
    d.nroLote = 2;
    d.ipVlrRef = 1e-6;
    // A quantity pair with no amount, and a reference value of 1e-6, below the four decimals
    // values are kept with.
    d.quantidades = {{1, 0.5}, {2, std::nullopt}};

    p.itens = {a, b, c, d};
    return p;
}

std::vector<ValoresLoteArquivo> ValoresLotesEscrita() {
    // One entry per lot in lot order: lot 1's 37.5 is 5 × 3 + 7.5 × 3 from its two items; lot 2,
    // with an unpriced sub-item, and lot 3, with no items, get no values.
    return {{Dinheiro::deDouble(37.5), 6.25}, {std::nullopt, std::nullopt}, {std::nullopt, std::nullopt}};
}

// The lambda owns its counter: each call returns the low 8 bits of a value starting at inicio and
// growing by 37, so inicio = 250 gives 250, then 287 & 0xFF = 31, then 324 & 0xFF = 68.
FieldCipher CifraFixa(int inicio) {
    return FieldCipher(kChaveCifraPadrao, [proxima = inicio]() mutable {
        const int semente = proxima & 0xFF;
        proxima += 37;
        return semente;
    });
}
