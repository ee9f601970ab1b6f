#include "interchange/DadosGeraisArquivo.h"

#include "interchange/CamposElemento.h"

void DadosGeraisArquivo::leIdentificacao(const CamposElemento& c, std::string_view elementoNumLicitacao) {
    anoProcesso = c.inteiro("AnoProcesso");
    numProcesso = c.texto("NumProcesso", 30);
    numLicitacao = c.texto(elementoNumLicitacao, 10);
    municipio = c.texto("Municipio", 7);
    codEntidade = c.inteiro("CodEntidade");
    desEntidade = c.texto("DesEntidade", 60);
    modalidade = c.texto("Modalidade", 30);
    julgamento = c.texto("Julgamento", 30);
    objeto = c.texto("Objeto", 1000);
    tipoInformacao = c.texto("TipoInformacao", 6);
}

void DadosGeraisArquivo::leClassificacao(const CamposElemento& c) {
    licDiferenciada = c.inteiro("LicDiferenciada");
    tipoXML = c.texto("TipoXML", 10);
    maiorDesconto = c.inteiro("MaiorDesconto");
    tipoObjeto = c.inteiro("TipoObjeto");
    enviarValorReferencia = c.inteiro("EnviarValorReferencia");
}
