/*
 * Runs one fleet: the constructor builds a VlootDraad per port from one shared plan and Start sets
 * them going. Each transfer record comes back through LegVast and is written on the owner's
 * thread, one at a time. Each thread's finished signal lands in DraadKlaar, which collects all
 * results once the last has ended and emits Klaar.
 */
#include "VlootUitvoering.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>

namespace cli {

VlootUitvoering::VlootUitvoering(VlootPlan plan, VlootRun run,
                                 const std::vector<std::string>& poorten, Context context,
                                 logboek::TNaOverdracht naOverdracht, QObject* parent)
    : QObject(parent),
      plan_(std::move(plan)),
      run_(std::move(run)),
      context_(std::move(context)),
      naOverdracht_(std::move(naOverdracht)) {
    // Set before any thread is made, so every radio's plan refers to this run's one
    // RegelToewijzing.
    plan_.regels = &regels_;
    for (std::size_t i = 0; i < poorten.size(); ++i) {
        const VlootVastlegger legVast = [this, i](const TOverdrachtResultaat& r,
                                                  logboek::TDoel doel,
                                                  std::optional<std::size_t> verschillen) {
            return LegVast(i, r, doel, verschillen);
        };
        draden_.push_back(std::make_unique<VlootDraad>(poorten[i], VlootRadio::Apparaat(poorten[i]),
                                                       plan_, legVast));
        // finished comes from the radio's thread; connected to this object, DraadKlaar runs on the
        // owner's thread.
        connect(draden_.back().get(), &QThread::finished, this, &VlootUitvoering::DraadKlaar);
    }
}

VlootUitvoering::~VlootUitvoering() {
    if (!Bezig()) return;
    // The owner is going: it hears nothing more, but every radio still ends cleanly and every
    // transfer still gets its record. The records come to this thread, so it keeps answering
    // them while it waits.
    blockSignals(true);
    Stop();
    // Disconnecting keeps a late finished from reaching DraadKlaar; the short waits with
    // processEvents let LegVast's blocking calls be answered, without which a thread waiting for
    // its record would never end.
    for (const auto& d : draden_) {
        disconnect(d.get(), nullptr, this, nullptr);
        while (!d->wait(QDeadlineTimer(20))) QCoreApplication::processEvents();
    }
}

std::string VlootUitvoering::Sha256(const eeprom::Image& image, eeprom::ImageKind soort) {
    const QByteArray bytes(reinterpret_cast<const char*>(image.data()),
                           static_cast<qsizetype>(eeprom::ImageBytes(soort)));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

void VlootUitvoering::Start() {
    if (gestart_) return;
    gestart_ = true;
    // With no ports no finished signal would ever come, so the run ends here at once.
    if (draden_.empty()) {
        klaar_ = true;
        emit Klaar();
        return;
    }
    for (const auto& d : draden_) d->start();
}

void VlootUitvoering::Stop() {
    for (const auto& d : draden_) d->Stop();
}

std::vector<const VlootDraad*> VlootUitvoering::Draden() const {
    std::vector<const VlootDraad*> draden;
    draden.reserve(draden_.size());
    for (const auto& d : draden_) draden.push_back(d.get());
    return draden;
}

logboek::TVastlegging VlootUitvoering::LegVast(std::size_t radio, const TOverdrachtResultaat& r,
                                               logboek::TDoel doel,
                                               std::optional<std::size_t> verschillen) {
    // Called on the radio's thread; recorded on this one, one transfer at a time, as every
    // other transfer of the program is. The radio's thread waits for it.
    logboek::TVastlegging v;
    // BlockingQueuedConnection keeps the radio's thread waiting until the lambda has run here,
    // which is why capturing by reference holds; meldingen_ is touched only on this thread, so all
    // radios share it.
    QMetaObject::invokeMethod(
        this,
        [&] {
            logboek::TOverdrachtContext context;
            context.programma = context_.programma;
            context.versie = context_.versie;
            context.doel = doel;
            context.verschillen = verschillen;
            context.plan = run_.plan;
            context.planSha256 = run_.sha256;
            context.run = run_.id;
            v = naOverdracht_.LegVast(r, context, meldingen_);
            emit Vastgelegd(radio, v);
        },
        Qt::BlockingQueuedConnection);
    return v;
}

void VlootUitvoering::DraadKlaar() {
    // Only the last thread to finish collects; wait() makes sure each thread has fully ended
    // before its result is read, in port order.
    if (++geeindigd_ < draden_.size()) return;
    resultaten_.clear();
    for (const auto& d : draden_) {
        d->wait();
        resultaten_.push_back(d->Resultaat());
    }
    klaar_ = true;
    emit Klaar();
}

}  // namespace cli
