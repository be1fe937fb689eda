#pragma once

// Every class of the codec, for those who need most of them.

#include "protocol/CommonConstants.h"
#include "protocol/MissionConstants.h"
#include "protocol/Packet.h"
#include "protocol/VyxConstants.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/BattleRecords.h"
#include "protocol/records/BookRecords.h"
#include "protocol/records/GachaRecords.h"
#include "protocol/records/GameDef.h"
#include "protocol/records/HubRecords.h"
#include "protocol/records/ItemRecords.h"
#include "protocol/records/PlayerRecords.h"
#include "protocol/records/QuestRecords.h"
#include "protocol/records/QuizRecords.h"
#include "protocol/records/RuleDef.h"
#include "protocol/records/ScriptRecords.h"
#include "protocol/records/SkillRecords.h"
#include "protocol/records/SocialRecords.h"
#include "protocol/records/ValueTables.h"
