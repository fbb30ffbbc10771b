/*
 * Pairs each Dutch source text with its translation, and joins two such pairs side by side.
 */
#include "TweeTalig.h"

namespace tweetalig {

TTekst Vertaal(const char* context, const char* bron) {
    return {bron, vertaling::Vertaal(context, bron)};
}

TTekst operator+(const TTekst& a, const TTekst& b) {
    return {a.nl + b.nl, a.getoond + b.getoond};
}

}  // namespace tweetalig
