#include "interchange/DadosGeraisArquivo.h"

#include "data/Esquema.h"
#include "interchange/CamposElemento.h"

namespace {

int licitacao(const char* coluna) {
    return Esquema::largura(QStringLiteral("LICITACAO"), coluna);
}

// Header fields kept in no column of their own: the widths they are read with.
constexpr int kLarguraTipoXml = 10;
constexpr int kLarguraObjeto = 1000;

} // namespace

void DadosGeraisArquivo::leIdentificacao(const CamposElemento& c, std::string_view elementoNumLicitacao) {
    anoProcesso = c.inteiro("AnoProcesso");
    numProcesso = c.texto("NumProcesso", licitacao("PROCESSO"));
    numLicitacao = c.texto(elementoNumLicitacao, licitacao("NUM_LIC"));
    municipio = c.texto("Municipio", licitacao("COD_MUNICIPIO"));
    codEntidade = c.inteiro("CodEntidade");
    desEntidade = c.texto("DesEntidade", licitacao("DES_GESTORA"));
    modalidade = c.texto("Modalidade", licitacao("MODALIDADE"));
    julgamento = c.texto("Julgamento", licitacao("TIPO_JULGAMENTO"));
    objeto = c.texto("Objeto", kLarguraObjeto);
    tipoInformacao = c.texto("TipoInformacao", licitacao("TIPO_LIC"));
}

void DadosGeraisArquivo::leClassificacao(const CamposElemento& c) {
    licDiferenciada = c.inteiro("LicDiferenciada");
    tipoXML = c.texto("TipoXML", kLarguraTipoXml);
    maiorDesconto = c.inteiro("MaiorDesconto");
    tipoObjeto = c.inteiro("TipoObjeto");
    enviarValorReferencia = c.inteiro("EnviarValorReferencia");
}

int DadosGeraisArquivo::larguraDocumento() {
    return licitacao("CPF_CNPJ");
}
