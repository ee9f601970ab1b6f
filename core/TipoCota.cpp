/*
 * Maps a quota percentage to its stored code; 30 or 50 fall through to general.
 */
#include "core/TipoCota.h"

CodigoTipoCota TipoCota(double cota) {
    if (cota == 100)
        return kCotaExclusiva;
    if (cota > 0 && cota <= 25)
        return kCotaReservada;
    if (cota >= 75 && cota < 100)
        return kCotaPrincipal;
    return kCotaGeral;
}
