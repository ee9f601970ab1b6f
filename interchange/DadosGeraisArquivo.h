#pragma once

#include <string_view>

class CamposElemento;
struct CabecalhoProposta;

// The DadosGerais header, as process and proposal files both carry it, read into the proposal's
// header. The two readers take most fields the same way; the pieces they share are read here, each
// reader keeping its own order around them, since that order decides which bad value is reported
// first. TipoXML is each reader's to check; the document is the supplier's.
namespace DadosGeraisArquivo {

// The width vAPP is read with (the version text of the writing program).
constexpr int kLarguraVersao = 11;
// The width the supplier's document is read with.
int larguraDocumento();

// AnoProcesso to TipoInformacao; the files name the tender number differently.
void leIdentificacao(const CamposElemento& c, std::string_view elementoNumLicitacao, CabecalhoProposta& h);
// LicDiferenciada to EnviarValorReferencia.
void leClassificacao(const CamposElemento& c, CabecalhoProposta& h);

} // namespace DadosGeraisArquivo
