/*
 * A stand-in for the control module's runtime, linked with a generated program so tests can watch what the
 * program does. Every runtime call is written to stdout as one line; the module words and the queues behind
 * get_del, get_tmr, get_mmdev, get_knx and get_edat come from a script file; after a set number of passes of the
 * main loop (calls of system_cm) the stub leaves the endless loop and ends the process.
 *
 * Script lines (numbers in decimal or 0x hex; "at" is the pass from which the line takes effect, 0 = at start):
 *   passes N                            end after N passes (default 100)
 *   iomcount N
 *   iomtype IDX TYPE
 *   events AT IDX BITS                  ORed into events[IDX]
 *   states AT IDX BITS                  replaces states[IDX]
 *   pmevents AT VALUE / pmstates AT VALUE
 *   del AT NR / tmr AT NR               queue entries for get_del / get_tmr
 *   mmdev AT DEVICE MASK                queue entry for get_mmdev
 *   knx AT IDX OBJECT POS SPD CMD       queue entry for get_knx of module index IDX
 *   edat AT CANID MODULEID SELECTOR VALUE  answer of get_edat from then on
 * Char arguments are logged as unsigned numbers. A group definition is logged by the name of its variable when the
 * harness named it (pelto_name_definition, called before the program starts), otherwise as a quoted string.
 */
#include "picoc_runtime.h"

#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int iomcount;
int iomtype[PELTO_PICOC_MODULE_SLOTS];
unsigned long events[PELTO_PICOC_MODULE_SLOTS];
unsigned long states[PELTO_PICOC_MODULE_SLOTS];
int pmevents;
unsigned long pmstates;

void pelto_program(void);

enum { MAX_ITEMS = 1024, MAX_VALUES = 6 };

struct item
{
    char kind[16];
    long at;
    long values[MAX_VALUES];
    int used;
};

static struct item items[MAX_ITEMS];
static int itemCount;
static long passCount;
static long passLimit = 100;
static jmp_buf endOfRun;

static unsigned u8(char value)
{
    return (unsigned)(unsigned char)value;
}

static void applyDueWords(void)
{
    for (int i = 0; i < itemCount; ++i) {
        struct item* it = &items[i];
        if (it->used || it->at > passCount) {
            continue;
        }
        long idx = it->values[0];
        int inRange = idx >= 0 && idx < PELTO_PICOC_MODULE_SLOTS;
        if (strcmp(it->kind, "events") == 0 && inRange) {
            events[idx] |= (unsigned long)it->values[1];
        } else if (strcmp(it->kind, "states") == 0 && inRange) {
            states[idx] = (unsigned long)it->values[1];
        } else if (strcmp(it->kind, "pmevents") == 0) {
            pmevents = (int)it->values[0];
        } else if (strcmp(it->kind, "pmstates") == 0) {
            pmstates = (unsigned long)it->values[0];
        } else {
            continue;
        }
        it->used = 1;
    }
}

/* The first unused queue entry of that kind that is due, optionally only for one module index. */
static struct item* takeQueued(const char* kind, int matchIdx, long idx, int consume)
{
    for (int i = 0; i < itemCount; ++i) {
        struct item* it = &items[i];
        if (it->used || it->at > passCount || strcmp(it->kind, kind) != 0) {
            continue;
        }
        if (matchIdx && it->values[0] != idx) {
            continue;
        }
        if (consume) {
            it->used = 1;
        }
        return it;
    }
    return NULL;
}

static int readScript(const char* path)
{
    FILE* file = fopen(path, "r");
    if (!file) {
        fprintf(stderr, "cannot open script %s\n", path);
        return 0;
    }
    char line[512];
    while (fgets(line, sizeof line, file)) {
        char* save = NULL;
        char* word = strtok_r(line, " \t\r\n", &save);
        if (!word || word[0] == '#') {
            continue;
        }
        long numbers[MAX_VALUES + 1];
        int count = 0;
        char* token;
        while (count < MAX_VALUES + 1 && (token = strtok_r(NULL, " \t\r\n", &save))) {
            numbers[count++] = strtol(token, NULL, 0);
        }
        if (strcmp(word, "passes") == 0 && count == 1) {
            passLimit = numbers[0];
        } else if (strcmp(word, "iomcount") == 0 && count == 1) {
            iomcount = (int)numbers[0];
        } else if (strcmp(word, "iomtype") == 0 && count == 2) {
            if (numbers[0] >= 0 && numbers[0] < PELTO_PICOC_MODULE_SLOTS) {
                iomtype[numbers[0]] = (int)numbers[1];
            }
        } else if (count >= 1 && itemCount < MAX_ITEMS) {
            struct item* it = &items[itemCount++];
            snprintf(it->kind, sizeof it->kind, "%s", word);
            it->at = numbers[0];
            for (int i = 1; i < count; ++i) {
                it->values[i - 1] = numbers[i];
            }
        } else {
            fprintf(stderr, "bad script line: %s\n", word);
            fclose(file);
            return 0;
        }
    }
    fclose(file);
    return 1;
}

int get_event(char idx, char kind, unsigned int bit)
{
    int result = 0;
    if (kind == 1) {
        result = takeQueued("knx", 1, (long)u8(idx), 0) != NULL;
    } else if (u8(idx) < PELTO_PICOC_MODULE_SLOTS) {
        result = (events[u8(idx)] & bit) != 0;
    }
    printf("get_event(%u,%u,%u)=%d\n", u8(idx), u8(kind), bit, result);
    return result;
}

int get_edat(char canId, char moduleId, char selector, unsigned long* data)
{
    (void)data;
    int result = 0;
    /* The latest due answer for this module and selector holds. */
    for (int i = 0; i < itemCount; ++i) {
        struct item* it = &items[i];
        if (strcmp(it->kind, "edat") == 0 && it->at <= passCount && it->values[0] == u8(canId)
            && it->values[1] == u8(moduleId) && it->values[2] == u8(selector)) {
            result = (int)it->values[3];
        }
    }
    printf("get_edat(%u,%u,%u)=%d\n", u8(canId), u8(moduleId), u8(selector), result);
    return result;
}

int get_knx(char idx, unsigned long kind, char* pos, char* spd, char* cmd)
{
    int result = 0;
    struct item* it = takeQueued("knx", 1, (long)u8(idx), 1);
    if (it) {
        result = (int)it->values[1];
        *pos = (char)it->values[2];
        *spd = (char)it->values[3];
        *cmd = (char)it->values[4];
    }
    printf("get_knx(%u,%lu)=%d\n", u8(idx), kind, result);
    return result;
}

int get_mmdev(char* device, char* mask)
{
    struct item* it = takeQueued("mmdev", 0, 0, 1);
    if (it) {
        *device = (char)it->values[0];
        *mask = (char)it->values[1];
        printf("get_mmdev()=1 %u %u\n", u8(*device), u8(*mask));
        return 1;
    }
    printf("get_mmdev()=0\n");
    return 0;
}

static int takeNumber(const char* kind, const char* name, char* nr)
{
    struct item* it = takeQueued(kind, 0, 0, 1);
    if (it) {
        *nr = (char)it->values[0];
        printf("%s()=1 %u\n", name, u8(*nr));
        return 1;
    }
    printf("%s()=0\n", name);
    return 0;
}

int get_del(char* nr)
{
    return takeNumber("del", "get_del", nr);
}

int get_tmr(char* nr)
{
    return takeNumber("tmr", "get_tmr", nr);
}

enum { MAX_DEFINITIONS = 256 };

static const char* definitionTexts[MAX_DEFINITIONS];
static const char* definitionNames[MAX_DEFINITIONS];
static int definitionCount;

void pelto_name_definition(const char* definition, const char* name)
{
    if (definitionCount < MAX_DEFINITIONS) {
        definitionTexts[definitionCount] = definition;
        definitionNames[definitionCount] = name;
        ++definitionCount;
    }
}

static void logGroupCall(const char* name, char lcid, char moduleId, char command, unsigned long eventValue,
                         const char* definition)
{
    printf("%s(%u,%u,%u,%lu,", name, u8(lcid), u8(moduleId), u8(command), eventValue);
    for (int i = 0; i < definitionCount; ++i) {
        if (definitionTexts[i] == definition) {
            printf("%s)\n", definitionNames[i]);
            return;
        }
    }
    printf("\"%s\")\n", definition ? definition : "(null)");
}

void eSG(char lcid, char moduleId, char command, unsigned long eventValue, char* definition)
{
    logGroupCall("eSG", lcid, moduleId, command, eventValue, definition);
}

void eVG(char lcid, char moduleId, char command, unsigned long eventValue, char* definition)
{
    logGroupCall("eVG", lcid, moduleId, command, eventValue, definition);
}

void eWG(char lcid, char moduleId, char command, unsigned long eventValue, char* definition)
{
    logGroupCall("eWG", lcid, moduleId, command, eventValue, definition);
}

void eNG(char lcid, char moduleId, char command, unsigned long eventValue, char* definition)
{
    logGroupCall("eNG", lcid, moduleId, command, eventValue, definition);
}

void eKX(char lcid, char moduleId, char command, unsigned long eventValue, char* definition)
{
    logGroupCall("eKX", lcid, moduleId, command, eventValue, definition);
}

void set_del(char nr, unsigned short delay)
{
    printf("set_del(%u,%u)\n", u8(nr), delay);
}

void set_led(char lcid, char moduleId, unsigned short pattern, char mode)
{
    printf("set_led(%u,%u,%u,%u)\n", u8(lcid), u8(moduleId), pattern, u8(mode));
}

void set_led_a(char lcid, char* moduleIds, char count, unsigned short pattern, char mode)
{
    printf("set_led_a(%u,{", u8(lcid));
    for (unsigned i = 0; moduleIds && i < u8(count); ++i) {
        printf(i == 0 ? "%u" : ",%u", u8(moduleIds[i]));
    }
    printf("},%u,%u,%u)\n", u8(count), pattern, u8(mode));
}

void set_dm(char lcid, char moduleId, char command, unsigned short value, char mode)
{
    printf("set_dm(%u,%u,%u,%u,%u)\n", u8(lcid), u8(moduleId), u8(command), value, u8(mode));
}

void set_all_dms(char command, char lock)
{
    printf("set_all_dms(%u,%u)\n", u8(command), u8(lock));
}

void system_cm(unsigned long value)
{
    printf("system_cm(%lu)\n", value);
    ++passCount;
    if (passCount >= passLimit) {
        longjmp(endOfRun, 1);
    }
    applyDueWords();
}

int main(int argc, char** argv)
{
    setvbuf(stdout, NULL, _IOLBF, 0);
    if (argc > 1 && !readScript(argv[1])) {
        return 2;
    }
    applyDueWords();
    if (setjmp(endOfRun) == 0) {
        pelto_program();
        printf("program returned\n");
        return 3;
    }
    printf("end after %ld passes\n", passCount);
    return 0;
}
