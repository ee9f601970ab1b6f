#pragma once

#include <QDate>
#include <QString>
#include <string_view>

class CamposElemento;

// The DadosGerais header, as process and proposal files both carry it. The two readers take
// most fields the same way; the pieces they share are read here, each reader keeping its own
// order around them, since that order decides which bad value is reported first.
struct DadosGeraisArquivo {
    QString vAPP;
    int anoProcesso = 0;
    QString numProcesso;
    QString numLicitacao;
    QString municipio;
    int codEntidade = 0;
    QString desEntidade;
    QString modalidade;
    QString julgamento;
    QString objeto;
    QString tipoInformacao;
    // A process file's is replaced by the document of the supplier chosen at import.
    QString documento;
    QDate dataGeracao; // null when a proposal file leaves it empty
    int licDiferenciada = 0;
    QString tipoXML;
    int maiorDesconto = 0;
    int tipoObjeto = 0;
    int enviarValorReferencia = 0;

    // The width vAPP is read with (the version text of the writing program).
    static constexpr int kLarguraVersao = 11;
    // The width the supplier's document is read with.
    static int larguraDocumento();

    // AnoProcesso to TipoInformacao; the files name the tender number differently.
    void leIdentificacao(const CamposElemento& c, std::string_view elementoNumLicitacao);
    // LicDiferenciada to EnviarValorReferencia.
    void leClassificacao(const CamposElemento& c);
};
