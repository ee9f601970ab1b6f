/*
 * Fills SQLite with a synthetic price history and with new proposals for the benchmarks. gera
 * writes `propostas` proposals for kFornecedor and one in 25 more for kOutroFornecedor. Each has
 * `itens` items that stride through a catalogue of kProdutos products, with prices and dates, and
 * each proposal's texts are stored through GuardaTextosProposta. insere writes one proposal with
 * no prices through ComandoSql. texto builds a product's description from the word lists in one of
 * three layouts chosen by entity, so the same product reads differently at different entities.
 */
#include "GeraHistorico.h"

#include "SqliteBench.h"
#include "data/ComandoSql.h"
#include "data/historico/TextosProduto.h"
#include "data/sqlite/ComandoSqlite.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <array>

namespace GeraHistorico {

namespace {

// Fifty product names. texto picks one with produto % 50.
const std::array kNomes{"CANETA ESFEROGRÁFICA",
                        "LÁPIS GRAFITE",
                        "BORRACHA",
                        "CADERNO",
                        "PAPEL SULFITE",
                        "SABÃO",
                        "DETERGENTE",
                        "ÁGUA SANITÁRIA",
                        "DESINFETANTE",
                        "ÁLCOOL",
                        "LUVA DE LÁTEX",
                        "SACO DE LIXO",
                        "COPO DESCARTÁVEL",
                        "PRATO DESCARTÁVEL",
                        "GUARDANAPO",
                        "CAFÉ",
                        "AÇÚCAR",
                        "ARROZ",
                        "FEIJÃO",
                        "ÓLEO DE SOJA",
                        "MACARRÃO",
                        "LEITE",
                        "BISCOITO",
                        "TONER",
                        "CARTUCHO DE TINTA",
                        "GRAMPO",
                        "CLIPE",
                        "PASTA SUSPENSA",
                        "ENVELOPE",
                        "FITA ADESIVA",
                        "COLA BRANCA",
                        "TESOURA",
                        "RÉGUA",
                        "MARCADOR DE TEXTO",
                        "APAGADOR",
                        "GIZ",
                        "VASSOURA",
                        "RODO",
                        "PANO DE CHÃO",
                        "ESPONJA",
                        "PAPEL HIGIÊNICO",
                        "PAPEL TOALHA",
                        "SABONETE",
                        "XAMPU",
                        "CREME DENTAL",
                        "ESCOVA DE DENTES",
                        "FRALDA",
                        "ALGODÃO",
                        "GAZE",
                        "ESPARADRAPO"};
const std::array kQualidades{"AZUL",          "VERMELHO",       "PRETO",        "BRANCO",     "VERDE",
                             "AMARELO",       "TRANSPARENTE",   "ATÓXICO",      "NEUTRO",     "PERFUMADO",
                             "LÍQUIDO",       "EM PÓ",          "EM BARRA",     "PLÁSTICO",   "METÁLICO",
                             "RECICLADO",     "ESCOLAR",        "PROFISSIONAL", "GRANDE",     "PEQUENO",
                             "MÉDIO",         "RESISTENTE",     "MACIO",        "EXTRAFORTE", "FINO",
                             "GROSSO",        "INTEGRAL",       "REFINADO",     "ESPECIAL",   "LONGA VIDA",
                             "LAVÁVEL",       "INDUSTRIAL",     "HOSPITALAR",   "DOMÉSTICO",  "CONCENTRADO",
                             "BIODEGRADÁVEL", "HIPOALERGÊNICO", "ANTISSÉPTICO", "COLORIDO",   "INFANTIL"};
const std::array kMedidas{"500 ML",
                          "1 L",
                          "2 L",
                          "5 L",
                          "1 KG",
                          "500 G",
                          "5 KG",
                          "CAIXA COM 50 UNIDADES",
                          "PACOTE COM 100 UNIDADES",
                          "FARDO COM 12",
                          "TAMANHO A4",
                          "TAMANHO OFÍCIO",
                          "200 FOLHAS",
                          "96 FOLHAS",
                          "ROLO DE 50 M",
                          "GALÃO DE 5 L",
                          "CAIXA COM 12",
                          "PACOTE COM 10",
                          "UNIDADE",
                          "PAR"};
// Unit abbreviations, chosen by p % 8.
const std::array kUnidades{"UN", "CX", "PCT", "FR", "KG", "L", "RL", "PAR"};

// The sizes are held as int so that texto's divisions and remainders stay in signed arithmetic.
constexpr int kNomes_ = int(kNomes.size());
constexpr int kQualidades_ = int(kQualidades.size());

// The entity number is added to 4200000: entity 7 gives "4200007".
std::string municipio(int entidade) {
    return std::to_string(4200000 + entidade);
}

// ISO date j + mais days after 2022-01-01: dia(31) is "2022-02-01".
QString dia(int j, int mais = 0) {
    return QDate(2022, 1, 1).addDays(j + mais).toString(Qt::ISODate);
}

// Product `i` of proposal `j`: a stride through the catalogue, so that every product appears in
// about the same number of proposals.
int produtoDaProposta(int j, int i) {
    // Consecutive items of a proposal are 7 catalogue positions apart, and consecutive proposals
    // start 7919 positions apart.
    return (j * 7919 + i * 7) % kProdutos;
}

// Prepared once in gera, reused for every proposal and item, and finalized at its end.
struct Comandos {
    sqlite3_stmt* proposta;
    sqlite3_stmt* item;
};

// SQLITE_TRANSIENT is needed because the callers pass temporaries that die right after binding.
void liga(sqlite3_stmt* st, int i, const std::string& valor) {
    sqlite3_bind_text(st, i, valor.c_str(), int(valor.size()), SQLITE_TRANSIENT);
}

void liga(sqlite3_stmt* st, int i, const QString& valor) {
    liga(st, i, valor.toStdString());
}

// Any result other than SQLITE_DONE prints SQLite's message and ends the process. The reset keeps
// the bindings for the next step.
void passo(sqlite3* db, sqlite3_stmt* st) {
    if (sqlite3_step(st) != SQLITE_DONE) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
    sqlite3_reset(st);
}

// The global ::prepara is named explicitly because this function has the same name. RED_GESTORA 1,
// EXPORTADO 'S', QTDE 100 and the detail text are literals.
Comandos prepara(sqlite3* db) {
    return {::prepara(db, "INSERT INTO LICITACAO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
                          "DES_GESTORA, TIPO_LIC, DATA_GERACAO, EXPORTADO, DATA_PRECO) "
                          "VALUES (?1, ?2, ?3, 1, ?4, ?5, 'ITEM', ?6, 'S', ?7)"),
            ::prepara(db, "INSERT INTO LIC_PRODUTO (SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, "
                          "RED_GESTORA, CPF_CNPJ, DET_PRODUTO, UND_SIGLA, UND_DESC, QTDE, VLR_UNT, MARCA, "
                          "DESC_PRODUTO, IP_VLR_REF, DATA_PRECO) VALUES (?1, ?2, ?3, ?4, ?5, 1, ?6, "
                          "'Produto de primeira qualidade, embalagem original do fabricante, com "
                          "validade mínima de doze meses a contar da entrega.', ?7, 'UNIDADE', 100, ?8, "
                          "?9, ?10, ?11, ?12)")};
}

void propostaGuardada(const QSqlDatabase& banco, const Comandos& c, const QString& fornecedor, int j,
                      int itens) {
    sqlite3* db = HandleSqlite(banco);
    // Entities cycle with j, and the year goes up every 200 proposals: j = 450 gives the year 2024
    // and process "450/2024".
    const int entidade = j % kEntidades;
    const int ano = 2022 + j / 200;
    const std::string processo = std::to_string(j) + "/" + std::to_string(ano);
    sqlite3_bind_int(c.proposta, 1, ano);
    liga(c.proposta, 2, processo);
    liga(c.proposta, 3, municipio(entidade));
    liga(c.proposta, 4, fornecedor);
    liga(c.proposta, 5, "PREFEITURA MUNICIPAL " + std::to_string(entidade));
    liga(c.proposta, 6, dia(j));
    // The proposal's price date is 30 days after its generation date, at 18:00.
    liga(c.proposta, 7, dia(j, 30) + "T18:00:00");
    passo(db, c.proposta);
    for (int i = 0; i < itens; ++i) {
        const int p = produtoDaProposta(j, i);
        sqlite3_bind_int(c.item, 1, i + 1);
        // The code depends only on p, so a product keeps the same code in every proposal that
        // includes it.
        sqlite3_bind_int64(c.item, 2, 100000 + p);
        sqlite3_bind_int(c.item, 3, ano);
        liga(c.item, 4, processo);
        liga(c.item, 5, municipio(entidade));
        liga(c.item, 6, fornecedor);
        liga(c.item, 7, std::string(kUnidades[p % kUnidades.size()]));
        // For example, p = 100 and j = 7 give a price of 1 + 3 + 0.2 = 4.2 and a reference value
        // of 2 + 3 = 5.
        sqlite3_bind_double(c.item, 8, 1 + p % 97 + (j % 5) / 10.0);
        liga(c.item, 9, "MARCA " + std::to_string(p % 30));
        liga(c.item, 10, texto(p, entidade));
        sqlite3_bind_double(c.item, 11, 2 + p % 97);
        // The item's price date moves i % 30 days past the generation date, at 08:00.
        liga(c.item, 12, dia(j, i % 30) + "T08:00:00");
        passo(db, c.item);
    }
    // Runs after all items are inserted, with red gestora 1 to match the rows above, so the texts
    // of the whole proposal are stored.
    GuardaTextosProposta(banco, {ano, QString::fromStdString(processo),
                                 QString::fromStdString(municipio(entidade)), 1, fornecedor});
}

} // namespace

// For example, produto 123 at an entity with entidade % 3 == 0: the name is kNomes[23] "TONER", q1
// = 2 gives "PRETO", q2 = 3 gives "BRANCO", and the measure is (861 + 2) % 20 = 3, "5 L". The
// result is "TONER PRETO BRANCO 5 L". Layout 1 reverses the qualities and separates with commas;
// layout 2 uses dashes and puts the measure in parentheses.
std::string texto(int produto, int entidade) {
    const std::string nome = kNomes[produto % kNomes_];
    const int q1 = (produto / kNomes_) % kQualidades_;
    const int q2 = (q1 + 1 + produto / (kNomes_ * kQualidades_)) % kQualidades_;
    const std::string a = kQualidades[q1], b = kQualidades[q2];
    const std::string medida = kMedidas[(produto * 7 + produto / kNomes_) % kMedidas.size()];
    switch (entidade % 3) {
    case 0:
        return nome + " " + a + " " + b + " " + medida;
    case 1:
        return nome + ", " + b + ", " + a + ", " + medida;
    default:
        return nome + " - " + a + " - " + b + " (" + medida + ")";
    }
}

// outras = propostas / 25, so 100 proposals add 4 for the other supplier (j = 100 to 103). A
// transaction opens at every j % 50 == 0 and closes at j % 50 == 49 or on the last proposal: for
// 104 proposals that is 0–49, 50–99 and 100–103.
void gera(const QSqlDatabase& banco, int propostas, int itens) {
    sqlite3* db = HandleSqlite(banco);
    const Comandos c = prepara(db);
    const int outras = propostas / 25;
    for (int j = 0; j < propostas + outras; ++j) {
        if (j % 50 == 0)
            executa(db, "BEGIN");
        propostaGuardada(banco, c, j < propostas ? kFornecedor : kOutroFornecedor, j, itens);
        if (j % 50 == 49 || j == propostas + outras - 1)
            executa(db, "COMMIT");
    }
    sqlite3_finalize(c.proposta);
    sqlite3_finalize(c.item);
}

// One transaction. The key is bound once to both statements, and only SEQ, the code, the unit and
// the text are re-bound for each item. VLR_UNT is never set, so every item starts without a price,
// while QTDE is 100 and IP_VLR_REF is 50.
void insere(const QSqlDatabase& banco, const NovaProposta& nova, int itens) {
    sqlite3* db = HandleSqlite(banco);
    executa(db, "BEGIN");
    ComandoSql proposta(banco,
                        "INSERT INTO LICITACAO (ANO, PROCESSO, COD_MUNICIPIO, RED_GESTORA, CPF_CNPJ, "
                        "DES_GESTORA, TIPO_LIC) VALUES (:ANO, :PROCESSO, :COD_MUNICIPIO, :RED_GESTORA, "
                        ":CPF_CNPJ, 'NOVA', 'ITEM')");
    nova.chave.liga(proposta);
    proposta.executa();
    ComandoSql item(banco, "INSERT INTO LIC_PRODUTO (SEQ, COD_PRODUTO, ANO, PROCESSO, COD_MUNICIPIO, "
                           "RED_GESTORA, CPF_CNPJ, UND_SIGLA, QTDE, DESC_PRODUTO, IP_VLR_REF) VALUES "
                           "(:SEQ, :COD_PRODUTO, :ANO, :PROCESSO, :COD_MUNICIPIO, :RED_GESTORA, :CPF_CNPJ, "
                           ":UND_SIGLA, 100, :DESC_PRODUTO, 50)");
    nova.chave.liga(item);
    for (int i = 0; i < itens; ++i) {
        const int p = nova.produto0 + i;
        QString desc = QString::fromStdString(texto(p, nova.entidade));
        if (nova.semAcentos) {
            // Form D splits each accented letter into its base letter plus a combining mark.
            // Removing \p{Mn} then leaves the base, so "SABÃO" becomes "sabao".
            desc = desc.normalized(QString::NormalizationForm_D).toLower();
            desc.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
        }
        item.ligaInteiro(item.parametro(":SEQ"), i + 1);
        item.ligaInteiro(item.parametro(":COD_PRODUTO"), nova.codigo0 + p);
        item.ligaTexto(item.parametro(":UND_SIGLA"), QString(kUnidades[p % kUnidades.size()]));
        item.ligaTexto(item.parametro(":DESC_PRODUTO"), desc);
        item.executa();
    }
    executa(db, "COMMIT");
}

} // namespace GeraHistorico
