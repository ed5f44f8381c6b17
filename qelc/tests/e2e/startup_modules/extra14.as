; A power-up routine and an interrupt routine: the final link's start-up module sees both
; in the prelink's symbol file.
	processor	CHIP
	global	start,powerup
	psect	powerup,class=CODE,delta=2
powerup:
	ljmp	start
	psect	intentry,class=CODE,delta=2
	retfie
	end
