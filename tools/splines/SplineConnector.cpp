/*
 * Merges splines pairwise until no listed end lies near enough to another. ConnectSplines walks
 * sourceSplineList, asks SearchConnectableSpline for a partner, lets AddConnectSpline copy the
 * partner's points, and then destroys the partner's object. Points travel in world space, so the
 * two splines may sit under different transforms. A destroyed spline leaves a null entry in the
 * list, which the pass steps over and sweeps out at its end.
 */
#include "tools/splines/SplineConnector.h"

#include <utility>

#include "core/helpers/ExtensityMethod.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "kits/spline/Spline.h"
#include "kits/spline/SplineControlPoint.h"

namespace {

// Returns a copy of the positions, so the caller can change either spline while it goes through
// them. Null points are left out, which means an index here need not equal the index in
// ControlPoints().
std::vector<engine::Vector3> WorldPoints(kits::Spline& spline) {
    spline.Refresh();
    std::vector<engine::Vector3> points;
    for (const auto& point : spline.ControlPoints())
        if (point) points.push_back(point->transform()->position());
    return points;
}

// Climbs from the second transform to the root and counts that transform itself as a match, so two
// components on one object are caught as well as true ancestors.
bool IsSelfOrAncestor(const engine::Transform* candidate, const engine::Transform* of) {
    for (const engine::Transform* t = of; t; t = t->parent())
        if (t == candidate) return true;
    return false;
}

}  // namespace

void SplineConnector::Reset() {
    // The old list is dropped first, so a second call does not enter the same splines twice.
    sourceSplineList.clear();
    for (kits::Spline* spline : gameObject()->GetComponentsInChildren<kits::Spline>(true))
        sourceSplineList.emplace_back(spline);
}

kits::Spline* SplineConnector::SearchConnectableSpline(kits::Spline* target,
                                                       const std::vector<engine::Ref<kits::Spline>>& searchList,
                                                       SplineConnectorType connectType) const {
    if (!target) return nullptr;
    target->Refresh();
    // Only FirstConnectFirst measures from target's first point; the other two kinds measure from
    // its last.
    const kits::SplineControlPoint* end = connectType == SplineConnectorType::FirstConnectFirst
                                              ? target->FirstVisibleControlPoint()
                                              : target->LastVisibleControlPoint();
    if (!end) return nullptr;
    const engine::Vector3 endPosition = end->transform()->position();
    // List order decides, not closeness: with connectMaxOffset 0.5 and candidates 0.4 and then 0.1
    // away, the one at 0.4 is returned.
    for (const auto& ref : searchList) {
        kits::Spline* entry = ref.get();
        // Without the test against target, the two symmetric kinds would find the spline's own end
        // at distance 0 and join it to itself.
        if (!entry || entry == target) continue;
        entry->Refresh();
        const kits::SplineControlPoint* meet = connectType == SplineConnectorType::LastConnectLast
                                                   ? entry->LastVisibleControlPoint()
                                                   : entry->FirstVisibleControlPoint();
        if (!meet) continue;
        engine::Vector3 d = endPosition - meet->transform()->position();
        // With the height dropped, ends at (0, 0, 0) and (0.3, 5, 0) are 0.3 apart and join at the
        // default limit.
        if (ignoreHeighOffset) d.y = 0;
        // Strictly less: ends exactly connectMaxOffset apart stay separate, and a limit of 0 joins
        // nothing.
        if (d.magnitude() < connectMaxOffset) {
            engine::Log("Connect : " + target->gameObject()->name + " --> " + entry->gameObject()->name, this);
            return entry;
        }
    }
    return nullptr;
}

// Only copies points; the added spline is left as it is, and removing it is up to the caller.
void SplineConnector::AddConnectSpline(kits::Spline* target, kits::Spline* additionConnectSpline, bool ignoreFirstPoint,
                                       SplineConnectorType connectType) {
    if (!target || !additionConnectSpline) return;
    const std::vector<engine::Vector3> added = WorldPoints(*additionConnectSpline);
    const int n = static_cast<int>(added.size());
    engine::Transform* space = target->transform();
    switch (connectType) {
        // With target A B C and added X Y Z, where X meets A, dropping X puts in Y and then Z and
        // gives Z Y A B C.
        case SplineConnectorType::FirstConnectFirst:
            // Each point goes to the front, so the added points end up reversed ahead of target's.
            for (int k = ignoreFirstPoint ? 1 : 0; k < n; ++k)
                target->InsertBefore(nullptr)->transform()->SetPosition(added[k]);
            break;
        case SplineConnectorType::LastConnectFirst:
            // AddControlPoint is given a position in target's local space, hence the conversion;
            // the front insertion above sets a world position instead.
            for (int k = ignoreFirstPoint ? 1 : 0; k < n; ++k) target->AddControlPoint(space->InverseTransformPoint(added[k]));
            break;
        case SplineConnectorType::LastConnectLast:
            // Runs backwards because the added spline's last point is the one that meets. For
            // three points X Y Z with the meeting point dropped, k starts at 1 and appends Y, then
            // X.
            for (int k = n - (ignoreFirstPoint ? 2 : 1); k >= 0; --k)
                target->AddControlPoint(space->InverseTransformPoint(added[k]));
            break;
    }
    target->Refresh();
}

void SplineConnector::ConnectSplines() {
    // The index moves on only when an entry is null or finds no partner. After a join the same
    // slot is examined again, so a chain of splines collapses into one entry; each join removes a
    // spline, so this ends.
    for (size_t i = 0; i < sourceSplineList.size();) {
        kits::Spline* entry = sourceSplineList[i].get();
        if (!entry) {
            ++i;
            continue;
        }
        kits::Spline* partner = SearchConnectableSpline(entry, sourceSplineList, targetConnectType);
        if (!partner) {
            ++i;
            continue;
        }
        kits::Spline* target = entry;
        kits::Spline* added = partner;
        // The symmetric kinds match the same end on both splines, so the roles can be exchanged
        // and fewer points copied; equal counts keep entry as the target. LastConnectFirst pairs
        // different ends, and a swap would join the wrong ones. When entry is the one given up,
        // its slot turns null and the loop steps past it.
        if (entry->ControlPointCount() < partner->ControlPointCount() &&
            targetConnectType != SplineConnectorType::LastConnectFirst)
            std::swap(target, added);
        // Removing the joined-away object must not take the target or this tool with it.
        if (IsSelfOrAncestor(added->transform(), target->transform()) ||
            IsSelfOrAncestor(added->transform(), transform())) {
            engine::LogError("SplineConnector: " + added->gameObject()->name + " holds " + target->gameObject()->name +
                                 " or this tool; joining it would remove them. Move the splines apart first.",
                             this);
            // Ends the whole pass, not just this pair; joins made before it stay.
            return;
        }
        AddConnectSpline(target, added, combineTheTwoConnectPointToOnePoint, targetConnectType);
        // At once, so the same position is looked at again without the joined-away spline.
        engine::DestroyImmediate(added->gameObject());
    }
    ExtensityMethod::ClearNullItem(sourceSplineList);
}

void SplineConnector::Describe(engine::TypeBuilder<SplineConnector>& t) {
    t.Base<engine::Script>();
    t.Field("connectMaxOffset", &SplineConnector::connectMaxOffset);
    t.Field("ignoreHeighOffset", &SplineConnector::ignoreHeighOffset);
    t.Field("combineTheTwoConnectPointToOnePoint", &SplineConnector::combineTheTwoConnectPointToOnePoint);
    t.Field("targetConnectType", &SplineConnector::targetConnectType);
    t.Field("sourceSplineList", &SplineConnector::sourceSplineList);
    t.Field("resultSplineList", &SplineConnector::resultSplineList);
    t.Method("Reset", &SplineConnector::Reset);
    t.Method("ConnectSplines", &SplineConnector::ConnectSplines);
}
