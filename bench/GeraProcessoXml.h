#pragma once

#include <cstddef>
#include <string>

// A process file shaped like the ones purchasing entities send: a header, `itens` products each with
// `solicitacoes` quantity requests, indented, CR LF line breaks, Windows-1252 text.
std::string GeraProcessoXml(std::size_t itens, std::size_t solicitacoes);

// The number of products that makes a file of about `bytes` bytes with `solicitacoes` requests each.
std::size_t ItensParaTamanho(std::size_t bytes, std::size_t solicitacoes);
