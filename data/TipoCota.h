#pragma once

// Quota kind codes of LIC_PRODUTO.TIPO_COTA.
enum CodigoTipoCota { kCotaExclusiva = 1, kCotaPrincipal = 2, kCotaReservada = 3, kCotaGeral = 4 };

// The quota kind of an item from its percentage reserved for micro and small enterprises; the
// thresholds are tested in this order: exactly 100, above 0 up to 25, from 75 below 100, else general.
CodigoTipoCota TipoCota(double cotaProduto);
