/*
 * Fills the identification and the classification of a proposal header from a file's general-data
 * element. Text fields are cut to the width of their LICITACAO column in the schema, and integers
 * read as 0 when empty or invalid.
 */
#include "interchange/DadosGeraisArquivo.h"

#include "data/Esquema.h"
#include "data/PropostaArmazenada.h"
#include "interchange/CamposElemento.h"

namespace {

// The width is looked up on each call rather than fixed here, so it follows the schema.
int licitacao(const char* coluna) {
    return Esquema::largura(QStringLiteral("LICITACAO"), coluna);
}

// OBJETO_LIC has no width of its own: the one the object is read with.
constexpr int kLarguraObjeto = 1000;

} // namespace

namespace DadosGeraisArquivo {

// The caller names the child that holds the number, so one reader serves files whose elements
// differ there.
void leIdentificacao(const CamposElemento& c, std::string_view elementoNumLicitacao, CabecalhoProposta& h) {
    h.chave.ano = c.inteiro("AnoProcesso");
    h.chave.processo = c.texto("NumProcesso", licitacao("PROCESSO"));
    h.numLic = c.texto(elementoNumLicitacao, licitacao("NUM_LIC"));
    h.chave.municipio = c.texto("Municipio", licitacao("COD_MUNICIPIO"));
    h.chave.redGestora = c.inteiro("CodEntidade");
    h.desGestora = c.texto("DesEntidade", licitacao("DES_GESTORA"));
    h.modalidade = c.texto("Modalidade", licitacao("MODALIDADE"));
    h.tipoJulgamento = c.texto("Julgamento", licitacao("TIPO_JULGAMENTO"));
    h.objetoLic = c.texto("Objeto", kLarguraObjeto);
    h.tipoLic = c.texto("TipoInformacao", licitacao("TIPO_LIC"));
}

void leClassificacao(const CamposElemento& c, CabecalhoProposta& h) {
    // Read with inteiro, so an empty or missing flag gives 0.
    h.licSDifer = c.inteiro("LicDiferenciada");
    h.licMaiorDesconto = c.inteiro("MaiorDesconto");
    h.licTpObj = c.inteiro("TipoObjeto");
    h.enviarVlrRef = c.inteiro("EnviarValorReferencia");
}

// The CPF_CNPJ column width, for callers that cut a document number to fit it.
int larguraDocumento() {
    return licitacao("CPF_CNPJ");
}

} // namespace DadosGeraisArquivo
