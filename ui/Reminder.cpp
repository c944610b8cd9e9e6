#include "ui/Reminder.h"

void Reminder::CancelReminder() {
    CancelInvoke("VitalSignsMSG");
    CancelInvoke("HPLowPicture");
}
