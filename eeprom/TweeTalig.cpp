/*
 * Pairs each untranslated Dutch source with its translation for the user.
 */
#include "TweeTalig.h"

namespace tweetalig {

TTekst Vertaal(const char* context, const char* bron) {
    return {bron, vertaling::Vertaal(context, bron)};
}

}  // namespace tweetalig
