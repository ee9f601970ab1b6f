#pragma once

// Quota kind codes, as LIC_PRODUTO.TIPO_COTA stores them.
enum CodigoTipoCota { kCotaExclusiva = 1, kCotaPrincipal = 2, kCotaReservada = 3, kCotaGeral = 4 };

// The quota kind of an item from its percentage reserved for micro and small enterprises; the
// thresholds are tested in this order: exactly 100, above 0 up to 25, from 75 below 100, else general.
// The one place for these thresholds: the schema upgrade derives the stored codes with it, so it
// sits below the database layer, and the screens, the export and the reports classify with it.
CodigoTipoCota TipoCota(double cotaProduto);
