/*
 * Reads the crane's two input vectors each frame, tilts two levers by them, and shows the animated
 * figure when the crane is not under control. Awake fills in references that were left empty.
 * Update skips the part whose reference is still missing, and nothing is written back to the
 * crane.
 */
#include "vehicles/crane/CraneOperator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeBuilder.h"
#include "vehicles/crane/CraneControl.h"

void CraneOperator::Awake() {
    if (!targetCrane) targetCrane = GetComponentInParent<CraneControl>();
    if (!craneOperatorAnimator) craneOperatorAnimator = gameObject()->GetComponent(kAnimatorType);
}

void CraneOperator::ShowAnimatorFigure(bool shown) {
    if (!craneOperatorAnimator) return;
    engine::GameObject* figure = craneOperatorAnimator->gameObject();
    if (figure == gameObject()) {
        // Hiding the figure would switch this operator off with it, and the levers would stop.
        if (!warnedOwnObject_)
            engine::LogWarning("CraneOperator: the animator sits on the operator's own object, it stays shown", this);
        // Limits the warning to one per operator, since Update comes through here every frame.
        warnedOwnObject_ = true;
        return;
    }
    if (figure->activeSelf() != shown) figure->SetActive(shown);
}

void CraneOperator::Update() {
    if (targetCrane && targetCrane->canControl) {
        craneRotationInput = targetCrane->craneRotationInput;
        handerStretchInput = targetCrane->handerStretchInput;
        ShowAnimatorFigure(false);
    } else {
        // Zero input takes the tilt off both levers when control ends or there is no crane.
        craneRotationInput = {};
        handerStretchInput = {};
        ShowAnimatorFigure(true);
    }
    // The input scales the tilt: with handlerAngle 20, an input of (0.5, -1) gives 10 degrees
    // about x and -20 about z. The y angle comes from the target rotation, so the lever keeps its
    // set heading.
    if (rotationHandler)
        rotationHandler->SetLocalRotation(engine::Quaternion::Euler(
            handlerAngle * craneRotationInput.x, rotationHandlerTargetRotation.y, handlerAngle * craneRotationInput.y));
    if (stretchHandler)
        stretchHandler->SetLocalRotation(engine::Quaternion::Euler(
            handlerAngle * handerStretchInput.x, stretchHandlerTargetRotation.y, handlerAngle * handerStretchInput.y));
}

void CraneOperator::Describe(engine::TypeBuilder<CraneOperator>& t) {
    // The two copied inputs are not registered; Update overwrites them every frame.
    t.Base<engine::Script>();
    t.Field("targetCrane", &CraneOperator::targetCrane);
    t.Field("rotationHandler", &CraneOperator::rotationHandler);
    t.Field("stretchHandler", &CraneOperator::stretchHandler);
    t.Field("rotationHandlerTargetRotation", &CraneOperator::rotationHandlerTargetRotation);
    t.Field("stretchHandlerTargetRotation", &CraneOperator::stretchHandlerTargetRotation);
    t.Field("handlerAngle", &CraneOperator::handlerAngle);
    t.Field("craneOperatorAnimator", &CraneOperator::craneOperatorAnimator);
}
