/*
 * Requires two flags of the data store to be set before a table load counts as failed, then pairs
 * the log line with exit code 1.
 */
#include "app/BootCheck.h"

#include "data/UserDataControl.h"
#include "engine/Application.h"
#include "engine/Log.h"

bool BootCheck::TablesFailed() {
    return UserDataControl::isExcelLoad && UserDataControl::isExcelLoadFailed;
}

int BootCheck::ReportTablesFailed() {
    engine::Log::Error("survival: the game tables under {} could not be loaded",
                       engine::Application::streamingAssetsPath());
    return kTablesFailedExit;
}
