/*
 * What the control module's C interpreter supplies to the generated "main.c": the module state arrays and the
 * runtime functions, with the parameter types the firmware declares. Generated programs are compiled against this
 * header, so a call the firmware does not offer, or a call with the wrong kind of argument, fails to compile.
 *
 * Where the firmware states no return type we chose one:
 *   - get_knx returns int (the object number of the fetched telegram, 0 when none is left);
 *   - the group calls eSG, eVG, eWG, eNG, eKX and set_del, set_led, set_led_a, set_dm, set_all_dms and system_cm
 *     return void: the program only ever uses them as statements.
 * The state arrays are sized for every module index the controller uses (the power module sits at index 65).
 */
#ifndef PELTO_PICOC_RUNTIME_H
#define PELTO_PICOC_RUNTIME_H

#define PELTO_PICOC_MODULE_SLOTS 128

/* Highest module index. */
extern int iomcount;
/* Module type code per module index. */
extern int iomtype[PELTO_PICOC_MODULE_SLOTS];
/* Pending event bits per module index; the program clears them after each visit. */
extern unsigned long events[PELTO_PICOC_MODULE_SLOTS];
/* State bits per module index; a set bit means the sensor is active. */
extern unsigned long states[PELTO_PICOC_MODULE_SLOTS];
/* Non-zero while the power module has events. */
extern int pmevents;
/* State word of the power module: bit 4 clear on battery failure, bit 2 clear on mains failure. */
extern unsigned long pmstates;

/* (idx,2,bit): non-zero when module idx reported that event bit; (idx,1,1): non-zero while KNX telegrams wait. */
int get_event(char idx, char kind, unsigned int bit);
/* (canId,moduleId,12,0): bit 64 / 128 set while blocking input one / two is active. */
int get_edat(char canId, char moduleId, char selector, unsigned long* data);
/* (idx,1,&pos,&spd,&cmd): object number of the next telegram, 0 when none is left; writes pos, spd and cmd. */
int get_knx(char idx, unsigned long kind, char* pos, char* spd, char* cmd);
/* Non-zero while a bus-detector message was fetched; writes the device number and the event mask. */
int get_mmdev(char* device, char* mask);
/* Non-zero while an expired delay timer is pending; writes its number. */
int get_del(char* nr);
/* Non-zero while a fired timer-file entry is pending; writes its "ev" number. */
int get_tmr(char* nr);

/* Group calls: (lcid, module id, command, event value, group definition). */
void eSG(char lcid, char moduleId, char command, unsigned long eventValue, char* definition);
void eVG(char lcid, char moduleId, char command, unsigned long eventValue, char* definition);
void eWG(char lcid, char moduleId, char command, unsigned long eventValue, char* definition);
void eNG(char lcid, char moduleId, char command, unsigned long eventValue, char* definition);
void eKX(char lcid, char moduleId, char command, unsigned long eventValue, char* definition);

/* Starts delay timer nr; a delay of 0 stops it. */
void set_del(char nr, unsigned short delay);
/* LED pattern of one module. */
void set_led(char lcid, char moduleId, unsigned short pattern, char mode);
/* LED pattern of an array of module ids. */
void set_led_a(char lcid, char* moduleIds, char count, unsigned short pattern, char mode);
/* Drive command to one drive module. */
void set_dm(char lcid, char moduleId, char command, unsigned short value, char mode);
/* Command and lock for all drive modules. */
void set_all_dms(char command, char lock);
/* Called with 0 once per pass of the main loop. */
void system_cm(unsigned long value);

#endif
